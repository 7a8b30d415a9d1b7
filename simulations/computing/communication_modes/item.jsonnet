{
  key: 'CommunicationModes',
  title: 'Data communication modes',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
