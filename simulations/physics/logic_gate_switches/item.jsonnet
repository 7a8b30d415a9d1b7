{
  key: 'LogicGateSwitches',
  title: 'OR and AND gates with switches',
  subject: 'physics',
  grade: 10,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
