{
  key: 'ReadingFillInTheBlanks',
  title: 'Fill in the blanks: the Sun and the stars',
  subject: 'english',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
