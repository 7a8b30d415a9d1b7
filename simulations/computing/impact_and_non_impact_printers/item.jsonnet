{
  key: 'ImpactAndNonImpactPrinters',
  title: 'Impact and non-impact printers',
  subject: 'computing',
  grade: 11,
  orientation: 'landscape',
  listed: true,
  scenes: ['scene.jsonnet'],
}
