// The questions: a diagram with one part in orange, and the answers its clouds carry, the right one among them.
local q(file, answer, options) = {
  QuestionSprite: 'art/questions/' + file + '.svg',
  OptionSprites: options,
  AnswerSprite: answer,
};
local brain = ['Cerebrum', 'Cerebellum', 'Medulla oblongata', 'Spinal cord'];
local neuron = ['Dendrites', 'Cell body', 'Axon', 'Myelin sheath'];
local arc = ['Sensory neuron', 'Relay neuron', 'Motor neuron', 'Receptor'];
[
  q('01_cerebrum', 'Cerebrum', brain),
  q('02_cerebellum', 'Cerebellum', brain),
  q('03_medulla_oblongata', 'Medulla oblongata', brain),
  q('04_dendrites', 'Dendrites', neuron),
  q('05_cell_body', 'Cell body', neuron),
  q('06_axon', 'Axon', neuron),
  q('07_myelin_sheath', 'Myelin sheath', neuron),
  q('08_sensory_neuron', 'Sensory neuron', arc),
  q('09_relay_neuron', 'Relay neuron', arc),
  q('10_motor_neuron', 'Motor neuron', arc),
]
