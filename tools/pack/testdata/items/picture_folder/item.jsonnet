{ key: 'PictureFolder', title: 'A push in frames', subject: 'physics', grade: 9, orientation: 'landscape',
  listed: false, scenes: ['scene.jsonnet'] }
