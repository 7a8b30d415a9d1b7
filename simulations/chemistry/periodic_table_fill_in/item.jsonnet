{
  key: 'PeriodicTableFillIn',
  title: 'Place the element in the periodic table',
  subject: 'chemistry',
  grade: 9,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
