{ key: 'UnknownEmoji', title: 'Unknown emoji', subject: 'biology', grade: 5, orientation: 'portrait', listed: true,
  scenes: ['scene.jsonnet'] }
