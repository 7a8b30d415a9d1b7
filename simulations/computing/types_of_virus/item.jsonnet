{
  key: 'TypesOfVirus',
  title: 'Types of malware',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
