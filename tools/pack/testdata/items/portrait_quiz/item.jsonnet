{ key: 'PortraitQuiz', title: 'A portrait quiz', subject: 'english', grade: 3, orientation: 'portrait', listed: true,
  scenes: ['scene.jsonnet'] }
