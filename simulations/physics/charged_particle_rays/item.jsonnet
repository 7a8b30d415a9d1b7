{
  key: 'ChargedParticleRays',
  title: 'Cathode, positive and neutral rays',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
