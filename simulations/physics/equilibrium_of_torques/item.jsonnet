{
  key: 'EquilibriumOfTorques',
  title: 'Equilibrium of torques',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
