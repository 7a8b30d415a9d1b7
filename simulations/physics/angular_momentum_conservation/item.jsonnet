{
  key: 'AngularMomentumConservation',
  title: 'Conservation of angular momentum',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
