// The model viewer (build scene 1): a 3D model in front of a panorama, with orbit, zoom and clip controls. The
// shell opens it for a "3dmodel" item; opened without one it shows the developer list of the models API.
{ key: 'ModelViewer', title: '3D model', subject: 'general_knowledge', grade: 1, orientation: 'landscape',
  listed: false, scenes: ['scene.jsonnet'] }
