{
  key: 'OxidationStates',
  title: 'Oxidation states against the clock',
  subject: 'chemistry',
  grade: 11,
  orientation: 'portrait',
  listed: true,
  scenes: ['scene.jsonnet'],
}
