{
  key: 'TorricelliWaterTank',
  title: "Torricelli's law: the draining tank",
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
