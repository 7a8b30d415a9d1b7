{
  key: 'ElectronicConfiguration',
  title: 'Electronic configuration',
  subject: 'chemistry',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
