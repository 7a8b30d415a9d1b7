{
  key: 'BarMagnetField',
  title: 'Magnetic field of a bar magnet',
  subject: 'physics',
  grade: 10,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
