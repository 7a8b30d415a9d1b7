{
  key: 'SimplePendulum',
  title: 'Simple pendulum',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
