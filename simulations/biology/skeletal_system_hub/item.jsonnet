{
  key: 'SkeletalSystemHub',
  title: 'Skeletal system: label, assemble and name the bones',
  subject: 'biology',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
