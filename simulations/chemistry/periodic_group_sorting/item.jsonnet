{
  key: 'PeriodicGroupSorting',
  title: 'Sort the elements into groups',
  subject: 'chemistry',
  grade: 9,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
