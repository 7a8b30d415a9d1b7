// The questions: a diagram with one part in orange, and the answers its clouds carry, the right one among them. Each
// names three parts of the same figure: as no two clouds in a row carry the same answer, one cloud in three is the
// right one and seldom do four in a row go by without it, so a pupil who knows the answer does not wait long.
local q(file, answer, options) = {
  QuestionSprite: 'art/questions/' + file + '.svg',
  OptionSprites: options,
  AnswerSprite: answer,
};
[
  q('01_cerebrum', 'Cerebrum', ['Cerebrum', 'Cerebellum', 'Medulla oblongata']),
  q('02_cerebellum', 'Cerebellum', ['Cerebrum', 'Cerebellum', 'Medulla oblongata']),
  q('03_medulla_oblongata', 'Medulla oblongata', ['Cerebellum', 'Medulla oblongata', 'Spinal cord']),
  q('04_dendrites', 'Dendrites', ['Dendrites', 'Cell body', 'Axon']),
  q('05_cell_body', 'Cell body', ['Dendrites', 'Cell body', 'Axon']),
  q('06_axon', 'Axon', ['Dendrites', 'Axon', 'Myelin sheath']),
  q('07_myelin_sheath', 'Myelin sheath', ['Cell body', 'Axon', 'Myelin sheath']),
  q('08_sensory_neuron', 'Sensory neuron', ['Sensory neuron', 'Relay neuron', 'Motor neuron']),
  q('09_relay_neuron', 'Relay neuron', ['Sensory neuron', 'Relay neuron', 'Motor neuron']),
  q('10_motor_neuron', 'Motor neuron', ['Sensory neuron', 'Motor neuron', 'Receptor']),
]
