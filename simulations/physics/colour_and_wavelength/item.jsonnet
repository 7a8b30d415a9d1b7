{
  key: 'ColourAndWavelength',
  title: 'Colour and wavelength',
  subject: 'physics',
  grade: 12,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
