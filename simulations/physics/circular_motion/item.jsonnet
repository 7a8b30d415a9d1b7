{
  key: 'CircularMotion',
  title: 'Circular motion',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
