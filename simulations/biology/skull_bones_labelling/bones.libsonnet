// The nine bones named on the side view of the skull (art/skull.svg, 400 × 340, the face to the left), each with
// the point of the picture that its label points at, well inside the bone, and the side of the diagram its place
// stands on. In the order of the places down each side; the lines of one side never cross.
[
  { name: 'Frontal bone', at: [110, 70], side: 'left' },
  { name: 'Sphenoid bone', at: [158, 146], side: 'left' },
  { name: 'Nasal bone', at: [60, 152], side: 'left' },
  // On its body, the cheek under the eye socket.
  { name: 'Zygomatic bone', at: [124, 178], side: 'left' },
  // Low on the upper jaw, clear of the cheekbone's line above it.
  { name: 'Maxilla', at: [84, 214], side: 'left' },
  { name: 'Parietal bone', at: [245, 60], side: 'right' },
  { name: 'Temporal bone', at: [250, 140], side: 'right' },
  { name: 'Occipital bone', at: [340, 200], side: 'right' },
  { name: 'Mandible', at: [196, 276], side: 'right' },
]
