{
  key: 'DevelopmentLifeCycleSubmit',
  title: 'Development life cycle',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
