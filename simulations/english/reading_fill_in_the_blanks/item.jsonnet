{
  key: 'ReadingFillInTheBlanks',
  title: 'Fill in the blanks: the Sun and its planets',
  subject: 'english',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
