// The poem and its five questions, one on each claw, with the short answer that rides on each card.
{
  name: 'The Eagle',
  poet: 'Alfred, Lord Tennyson (1851)',
  lines: [
    'He clasps the crag with crooked hands;',
    'Close to the sun in lonely lands,',
    'Ring’d with the azure world, he stands.',
    '',
    'The wrinkled sea beneath him crawls;',
    'He watches from his mountain walls,',
    'And like a thunderbolt he falls.',
  ],
  questions: [
    { Question: 'What is the poem about?', Answer: 'An eagle’s lonely power' },
    { Question: 'What is its rhyme scheme?', Answer: 'AAA BBB' },
    { Question: 'What figure of speech is “like a thunderbolt”?', Answer: 'A simile' },
    { Question: 'What is the tone of the poem?', Answer: 'Awe and admiration' },
    { Question: 'What does “crag” mean?', Answer: 'A steep, rough rock' },
  ],
}
