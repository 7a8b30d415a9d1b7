{
  key: 'PushLoadedBox',
  title: 'Force, friction and acceleration',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
