{
  key: 'MolecularShapes',
  title: 'Shapes of molecules',
  subject: 'chemistry',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
