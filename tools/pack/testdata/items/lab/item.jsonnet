{ key: 'TinyLab', title: 'Tiny lab', subject: 'physics', grade: 9, orientation: 'landscape', listed: true,
  scenes: ['scene.jsonnet'] }
