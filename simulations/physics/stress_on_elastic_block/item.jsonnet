{
  key: 'StressOnElasticBlock',
  title: 'Stress on an elastic block',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
