{
  key: 'TypesOfVirus',
  title: 'Types of computer virus',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
