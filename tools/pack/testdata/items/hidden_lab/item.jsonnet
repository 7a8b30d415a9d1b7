{ key: 'HiddenLab', title: 'Hidden lab', subject: 'physics', grade: 9, orientation: 'portrait', listed: false,
  scenes: ['scene.jsonnet'] }
