{
  key: 'VectorAddition',
  title: 'Vector addition: head-to-tail rule',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
