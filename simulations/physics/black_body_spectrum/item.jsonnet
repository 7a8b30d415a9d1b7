{
  key: 'BlackBodySpectrum',
  title: 'Black-body spectrum',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
