{
  key: 'BiologicalMethod',
  title: 'The biological method: put the steps in order',
  subject: 'biology',
  grade: 9,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
