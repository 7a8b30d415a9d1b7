{
  key: 'PunctuationSnake',
  title: 'Punctuation snake',
  subject: 'english',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
