{
  key: 'DatabaseDesignProcess',
  title: 'Database design process',
  subject: 'computing',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
