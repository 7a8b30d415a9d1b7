{
  key: 'FamilyWords',
  title: 'Family words',
  subject: 'english',
  grade: 1,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
