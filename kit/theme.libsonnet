// The look every lesson shares: colours, type sizes, corners, gaps and touch sizes.
{
  ink: '#1B2540',
  muted: '#55617E',
  paper: '#F3F6FB',
  line: '#DCE2EE',
  card: '#FFFFFF',
  stageCentre: '#22346A',
  stageEdge: '#0E1730',
  stageBacking: '#0B1324',  // a solid pill under a name on the stage, darker than the stage's edge
  right: '#15803D',
  wrong: '#DC2626',
  star: '#FBBF24',
  track: '#E3E8F2',
  dim: '#1B254099',
  quietFill: '#E0F2FE',  // under the word of a quiet button, in the computing colour; a lesson gives its own tint
  subject: {
    physics: '#2563EB',
    chemistry: '#0F766E',
    biology: '#15803D',
    mathematics: '#7C3AED',
    english: '#C2410C',
    urdu: '#BE185D',
    computing: '#0369A1',
    general_knowledge: '#B45309',
  },
  type: { title: 30, body: 24, small: 20, readout: 24, nastaliq: 32 },
  corner: 20,
  gap: 8,
  touch: 64,
  topBar: 88,
  chipsRow: 64,  // under a portrait top bar, when a game has chips
  controlsWidth: 300,
  narrowest: [960, 720],  // the 4:3 screen, in design pixels, that every frame must fit
}
