{
  key: 'NetworkLayersOrder',
  title: 'The seven layers of the OSI model',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
