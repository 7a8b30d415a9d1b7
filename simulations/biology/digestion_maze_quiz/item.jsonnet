{
  key: 'DigestionMazeQuiz',
  title: 'Digestion in man: maze quiz',
  subject: 'biology',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
