{
  key: 'Rheostat',
  title: 'Rheostat',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
