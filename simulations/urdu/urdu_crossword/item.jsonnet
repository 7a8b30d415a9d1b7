{
  key: 'UrduCrossword',
  title: 'Urdu crossword',
  subject: 'urdu',
  grade: 11,
  orientation: 'portrait',
  listed: true,
  scenes: ['scene.jsonnet'],
}
