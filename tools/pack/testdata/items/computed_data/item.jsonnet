{ key: 'ComputedData', title: 'A table worked out by the build', subject: 'physics', grade: 11,
  orientation: 'landscape', listed: false, scenes: ['scene.jsonnet'] }
