{
  key: 'SignificantFiguresQuiz',
  title: 'Significant figures quiz',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
