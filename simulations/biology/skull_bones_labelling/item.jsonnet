{
  key: 'SkullBonesLabelling',
  title: 'Skeletal system: label the skull',
  subject: 'biology',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
