{
  key: 'FaradaysLaw',
  title: "Faraday's law",
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
