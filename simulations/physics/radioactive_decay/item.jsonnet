{
  key: 'RadioactiveDecay',
  title: 'Radioactive decay and half-life',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
