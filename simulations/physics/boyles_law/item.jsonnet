{
  key: 'BoylesLaw',
  title: "Boyle's law",
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
