{
  key: 'EnglishCrossword',
  title: 'English crossword',
  subject: 'english',
  grade: 11,
  orientation: 'portrait',
  listed: true,
  scenes: ['scene.jsonnet'],
}
