{
  key: 'DoubleSlitInterference',
  title: 'Double-slit interference',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
