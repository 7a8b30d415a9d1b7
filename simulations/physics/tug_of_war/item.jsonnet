{
  key: 'TugOfWar',
  title: 'Resultant force: tug of war',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
