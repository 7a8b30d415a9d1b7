{
  key: 'DragToSlotSample',
  title: 'Input, process, output and storage',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
