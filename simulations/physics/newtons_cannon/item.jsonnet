{
  key: 'NewtonsCannon',
  title: "Newton's cannon: orbit and escape speed",
  subject: 'physics',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
