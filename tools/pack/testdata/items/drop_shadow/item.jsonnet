{ key: 'DropShadow', title: 'Shadowed picture', subject: 'physics', grade: 9, orientation: 'landscape', listed: true,
  scenes: ['scene.jsonnet'] }
