{
  key: 'ElectricFieldLines',
  title: 'Electric field lines',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
