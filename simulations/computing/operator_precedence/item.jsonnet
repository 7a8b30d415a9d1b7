{
  key: 'OperatorPrecedence',
  title: 'Operator precedence',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
