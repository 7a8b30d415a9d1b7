{
  key: 'ElasticCollision',
  title: 'Elastic collision in one dimension',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
