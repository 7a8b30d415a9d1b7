{
  key: 'MagneticDomains',
  title: 'Magnetization and demagnetization',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
