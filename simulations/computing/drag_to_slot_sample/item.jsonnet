{
  key: 'DragToSlotSample',
  title: 'Input, process, output',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
