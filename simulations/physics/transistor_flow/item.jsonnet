{
  key: 'TransistorFlow',
  title: 'How a transistor works',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
