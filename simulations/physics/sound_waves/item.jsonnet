{
  key: 'SoundWaves',
  title: 'Sound waves and interference',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
