{ key: 'MissingSvg', title: 'Missing picture', subject: 'chemistry', grade: 10, orientation: 'landscape', listed: true,
  scenes: ['scene.jsonnet'] }
