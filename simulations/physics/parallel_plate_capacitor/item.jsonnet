{
  key: 'ParallelPlateCapacitor',
  title: 'Parallel-plate capacitor',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
