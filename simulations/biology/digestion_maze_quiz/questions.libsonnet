// The questions on digestion in man, each with its right answer first and three wrong ones that a pupil might
// mistake for it, and what it asks in a few words, for the end screen's list of right answers. Every question has a
// maze level of its own, built on a layout of its own (`layout`).
[
  { title: 'Which enzyme in saliva begins the digestion of starch?', layout: 'A',
    cue: 'Starch enzyme in saliva', right: 'Salivary amylase', wrong: ['Pepsin', 'Lipase', 'Trypsin'] },
  { title: 'Which enzyme begins the digestion of proteins in the stomach?', layout: 'B',
    cue: 'Protein enzyme of the stomach', right: 'Pepsin', wrong: ['Amylase', 'Lipase', 'Maltase'] },
  { title: 'Which acid do the gastric glands of the stomach secrete?', layout: 'C',
    cue: 'Acid of the gastric glands', right: 'Hydrochloric', wrong: ['Sulphuric', 'Nitric', 'Lactic'] },
  { title: 'Where does most absorption of digested food take place?', layout: 'D',
    cue: 'Where most food is absorbed', right: 'Small intestine', wrong: ['Stomach', 'Oesophagus', 'Rectum'] },
  { title: 'Which organ makes bile?', layout: 'E',
    cue: 'Organ that makes bile', right: 'Liver', wrong: ['Gall bladder', 'Pancreas', 'Stomach'] },
  { title: 'Where is bile stored until it is released into the duodenum?', layout: 'F',
    cue: 'Where bile is stored', right: 'Gall bladder', wrong: ['Liver', 'Pancreas', 'Appendix'] },
  { title: 'What do we call the breaking of fat into tiny droplets by bile salts?', layout: 'G',
    cue: 'Fat broken into droplets', right: 'Emulsification', wrong: ['Peristalsis', 'Absorption', 'Egestion'] },
  { title: 'Which enzyme digests fats into fatty acids and glycerol?', layout: 'H',
    cue: 'Enzyme that digests fats', right: 'Lipase', wrong: ['Pepsin', 'Amylase', 'Maltase'] },
  { title: 'What pushes food down the oesophagus to the stomach?', layout: 'I',
    cue: 'Pushes food down the oesophagus', right: 'Peristalsis', wrong: ['Gravity alone', 'Bile', 'Villi'] },
  { title: 'Which finger-like projections give the small intestine its large surface?', layout: 'J',
    cue: "The small intestine's large surface", right: 'Villi', wrong: ['Alveoli', 'Nephrons', 'Rugae'] },
  { title: 'Which enzyme from the pancreas digests proteins in the small intestine?', layout: 'K',
    cue: 'Protein enzyme of the pancreas', right: 'Trypsin', wrong: ['Pepsin', 'Ptyalin', 'Lipase'] },
  { title: 'What is the first part of the small intestine called?', layout: 'L',
    cue: 'First part of the small intestine', right: 'Duodenum', wrong: ['Ileum', 'Colon', 'Caecum'] },
]
