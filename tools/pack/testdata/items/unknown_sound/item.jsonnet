{ key: 'UnknownSound', title: 'Unknown sound', subject: 'computing', grade: 8, orientation: 'landscape', listed: true,
  scenes: ['scene.jsonnet'] }
