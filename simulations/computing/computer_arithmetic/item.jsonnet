{
  key: 'ComputerArithmetic',
  title: 'How a computer does arithmetic',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
