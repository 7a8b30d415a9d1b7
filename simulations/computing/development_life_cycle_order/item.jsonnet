{
  key: 'DevelopmentLifeCycleOrder',
  title: 'Software development life cycle',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
