{
  key: 'HydrogenSpectrum',
  title: 'Hydrogen spectrum',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
