{
  key: 'SkeletonZoomNaming',
  title: 'Name the bones',
  subject: 'biology',
  grade: 12,
  orientation: 'portrait',
  // An earlier copy of the skeletal system's naming mode, kept for hosts that open it by its key.
  listed: false,
  scenes: ['scene.jsonnet'],
}
