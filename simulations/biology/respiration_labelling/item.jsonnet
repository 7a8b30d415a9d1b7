{
  key: 'RespirationLabelling',
  title: 'Respiration in man: label the organs',
  subject: 'biology',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
