{
  key: 'HeartWordQuiz',
  title: 'The heart: guess the word',
  subject: 'biology',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
