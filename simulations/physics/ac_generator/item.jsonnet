{
  key: 'AcGenerator',
  title: 'AC generator',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
