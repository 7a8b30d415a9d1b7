{
  key: 'DirectCurrentCircuit',
  title: 'Direct current',
  subject: 'physics',
  grade: 10,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
