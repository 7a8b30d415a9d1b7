{
  key: 'FallingOperators',
  title: 'Catch the arithmetic operators',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
