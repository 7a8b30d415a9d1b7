{
  key: 'SeriesCircuitBuilder',
  title: 'Build an electric circuit',
  subject: 'physics',
  grade: 10,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
