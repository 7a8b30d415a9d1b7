{
  key: 'InputAndOutputDevices',
  title: 'Input and output devices',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
