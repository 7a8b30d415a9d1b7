{
  key: 'CathodeRayTube',
  title: 'Cathode rays in a discharge tube',
  subject: 'chemistry',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
