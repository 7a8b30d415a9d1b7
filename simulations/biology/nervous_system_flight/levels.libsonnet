// The questions: a diagram with one part in orange, and the answers its clouds carry: the right one and two wrong
// ones, parts of the same figure. No two clouds in a row carry the same entry, so the right one is listed twice among
// four: from a wrong cloud the next is right two times in three, and half the clouds are right, so the pupil is never
// kept long waiting for it. With two of the four places, the right one can come first whatever place the last cloud
// took.
local q(file, answer, options) = {
  QuestionSprite: 'art/questions/' + file + '.svg',
  OptionSprites: options,
  AnswerSprite: answer,
};
[
  q('01_cerebrum', 'Cerebrum', ['Cerebrum', 'Cerebellum', 'Cerebrum', 'Medulla oblongata']),
  q('02_cerebellum', 'Cerebellum', ['Cerebrum', 'Cerebellum', 'Medulla oblongata', 'Cerebellum']),
  q('03_medulla_oblongata', 'Medulla oblongata',
    ['Medulla oblongata', 'Cerebellum', 'Spinal cord', 'Medulla oblongata']),
  q('04_dendrites', 'Dendrites', ['Cell body', 'Dendrites', 'Dendrites', 'Axon']),
  q('05_cell_body', 'Cell body', ['Dendrites', 'Cell body', 'Axon', 'Cell body']),
  q('06_axon', 'Axon', ['Axon', 'Dendrites', 'Axon', 'Myelin sheath']),
  q('07_myelin_sheath', 'Myelin sheath', ['Myelin sheath', 'Cell body', 'Axon', 'Myelin sheath']),
  q('08_sensory_neuron', 'Sensory neuron', ['Motor neuron', 'Sensory neuron', 'Relay neuron', 'Sensory neuron']),
  q('09_relay_neuron', 'Relay neuron', ['Relay neuron', 'Sensory neuron', 'Relay neuron', 'Motor neuron']),
  q('10_motor_neuron', 'Motor neuron', ['Receptor', 'Motor neuron', 'Motor neuron', 'Sensory neuron']),
]
