{
  key: 'EnergyConversionChain',
  title: 'Energy conversion chain',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
