{
  key: 'DragToSlotSample',
  title: 'Drag-to-slot sample',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: false,
  scenes: ['scene.jsonnet'],
}
