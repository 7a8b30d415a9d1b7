{
  key: 'CapacitorSliderVariant',
  title: 'Parallel-plate capacitor with sliders',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
