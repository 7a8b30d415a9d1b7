{
  key: 'PunctuationLevels',
  title: 'Punctuation levels',
  subject: 'english',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
