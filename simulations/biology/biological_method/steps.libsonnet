// The steps of the biological method in their order, each with its picture and the line of the malaria example
// that stands beside its place in the flow chart.
[
  { name: 'Recognising the problem', picture: 'emoji:red-question-mark',
    example: 'Many people fall ill with malaria. What causes it?' },
  { name: 'Observation', picture: 'emoji:magnifying-glass-tilted-left',
    example: 'Malaria is common where there are marshes.' },
  { name: 'Hypothesis', picture: 'emoji:light-bulb',
    example: 'Laveran saw Plasmodium in patients: it may cause malaria.' },
  { name: 'Deduction', picture: 'emoji:brain',
    example: 'If so, every malaria patient has Plasmodium in the blood.' },
  { name: 'Experiment', picture: 'emoji:microscope',
    example: 'Patients’ blood is examined beside a healthy control group.' },
  { name: 'Conclusion', picture: 'emoji:clipboard',
    example: 'Plasmodium is found in the patients: it causes malaria.' },
  { name: 'Reporting', picture: 'emoji:newspaper',
    example: 'The results are published for other scientists.' },
]
