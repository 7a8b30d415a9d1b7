{
  key: 'MassSpringOscillator',
  title: 'Mass on a spring: simple harmonic motion',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
