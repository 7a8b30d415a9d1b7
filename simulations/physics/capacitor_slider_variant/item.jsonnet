{
  key: 'CapacitorSliderVariant',
  title: 'Charging and discharging a capacitor',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
