{
  key: 'MemoryHierarchy',
  title: 'Memory hierarchy',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
