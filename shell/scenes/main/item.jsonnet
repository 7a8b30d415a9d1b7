// The first scene: the catalogue browser of developer and test builds, and the shell's home in every build.
{ key: 'Main', title: 'Explore', subject: 'general_knowledge', grade: 1, orientation: 'portrait', listed: false,
  scenes: ['scene.jsonnet'] }
