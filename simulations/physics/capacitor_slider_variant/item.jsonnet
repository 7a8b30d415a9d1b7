{
  key: 'CapacitorSliderVariant',
  title: 'Parallel-plate capacitor (slider version)',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
