{
  key: 'TypesOfFiles',
  title: 'Types of files',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
