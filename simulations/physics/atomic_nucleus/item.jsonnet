{
  key: 'AtomicNucleus',
  title: 'Protons, neutrons and electrons in the atom',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
