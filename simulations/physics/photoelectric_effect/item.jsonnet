{
  key: 'PhotoelectricEffect',
  title: 'Photoelectric effect',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
