{
  key: 'TotalInternalReflection',
  title: 'Refraction and total internal reflection',
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
