{
  key: 'HamdMatching',
  title: 'Hamd: match the answers',
  subject: 'urdu',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
