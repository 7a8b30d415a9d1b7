{
  key: 'AlternatingCurrentCircuit',
  title: 'Alternating current',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
