{
  key: 'CovalentBondGames',
  title: 'Covalent bonds: catch and connect',
  subject: 'chemistry',
  grade: 9,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
