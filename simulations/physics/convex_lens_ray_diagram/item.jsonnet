{
  key: 'ConvexLensRayDiagram',
  title: 'Convex lens ray diagram',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
