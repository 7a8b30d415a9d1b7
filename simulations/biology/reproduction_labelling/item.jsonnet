{
  key: 'ReproductionLabelling',
  title: 'Reproduction in man: label the organs',
  subject: 'biology',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
