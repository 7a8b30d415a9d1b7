{
  key: 'PoemClawSorter',
  title: 'Poem claw sorter',
  subject: 'english',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
