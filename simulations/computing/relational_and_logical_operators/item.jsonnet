{
  key: 'RelationalAndLogicalOperators',
  title: 'Relational and logical operators',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
