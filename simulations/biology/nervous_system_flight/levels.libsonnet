// The questions: a diagram with one part in orange, and the answers its clouds carry: the right one and two wrong
// ones, parts of the same figure. As no two clouds in a row carry the same entry, one cloud in three is the right
// one, and the cloud just after a right one never carries its answer again to catch the pupil out under the next
// picture. The right one stands first, second or third from question to question: the first cloud of a question
// can be its right one unless that place was the last cloud's.
local q(file, answer, options) = {
  QuestionSprite: 'art/questions/' + file + '.svg',
  OptionSprites: options,
  AnswerSprite: answer,
};
[
  q('01_cerebrum', 'Cerebrum', ['Cerebrum', 'Cerebellum', 'Medulla oblongata']),
  q('02_cerebellum', 'Cerebellum', ['Cerebrum', 'Cerebellum', 'Medulla oblongata']),
  q('03_medulla_oblongata', 'Medulla oblongata', ['Cerebellum', 'Spinal cord', 'Medulla oblongata']),
  q('04_dendrites', 'Dendrites', ['Dendrites', 'Cell body', 'Axon']),
  q('05_cell_body', 'Cell body', ['Dendrites', 'Cell body', 'Axon']),
  q('06_axon', 'Axon', ['Dendrites', 'Myelin sheath', 'Axon']),
  q('07_myelin_sheath', 'Myelin sheath', ['Myelin sheath', 'Cell body', 'Axon']),
  q('08_sensory_neuron', 'Sensory neuron', ['Motor neuron', 'Sensory neuron', 'Relay neuron']),
  q('09_relay_neuron', 'Relay neuron', ['Sensory neuron', 'Motor neuron', 'Relay neuron']),
  q('10_motor_neuron', 'Motor neuron', ['Motor neuron', 'Receptor', 'Sensory neuron']),
]
