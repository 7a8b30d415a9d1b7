{ key: 'BadJsonnet', title: 'Broken scene', subject: 'physics', grade: 9, orientation: 'landscape', listed: true,
  scenes: ['scene.jsonnet'] }
