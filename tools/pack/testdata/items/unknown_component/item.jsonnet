{ key: 'UnknownComponent', title: 'Unknown component', subject: 'physics', grade: 9, orientation: 'landscape',
  listed: true, scenes: ['scene.jsonnet'] }
