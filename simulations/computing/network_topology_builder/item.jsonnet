{
  key: 'NetworkTopologyBuilder',
  title: 'Network topology builder',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
