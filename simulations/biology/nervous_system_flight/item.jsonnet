{
  key: 'NervousSystemFlight',
  title: 'Human nervous system: cloud quiz',
  subject: 'biology',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
