// The levels of both games.
//
// Catching: covalent molecules of at most five atoms, each atom written once with its count, in the order the
// formula is written.
//
// Drawing: each structure's atoms (an id, the element, a place on the stage in world units, all more than 2 units
// apart so that a line let go within 1 unit of an atom can mean only that atom) and its bonds as [atom, atom, order].
// The scene lists every bond on both of its atoms.
{
  catching: [
    [['H', 2], ['O', 1]],
    [['C', 1], ['O', 2]],
    [['N', 1], ['H', 3]],
    [['C', 1], ['H', 4]],
    [['H', 1], ['Cl', 1]],
    [['H', 2], ['O', 2]],
    [['H', 2], ['S', 1]],
    [['S', 1], ['O', 2]],
    [['H', 1], ['C', 1], ['N', 1]],
    [['C', 1], ['Cl', 4]],
    [['P', 1], ['Cl', 3]],
  ],

  drawing: [
    {
      key: 'Water', name: 'Water (H<sub>2</sub>O)',
      atoms: [['O', 'O', [0, 0.7]], ['H1', 'H', [-1.8, -0.7]], ['H2', 'H', [1.8, -0.7]]],
      bonds: [['O', 'H1', 1], ['O', 'H2', 1]],
    },
    {
      key: 'Methane', name: 'Methane (CH<sub>4</sub>)',
      atoms: [['C', 'C', [0, 0]], ['H1', 'H', [0, 2.1]], ['H2', 'H', [-2.2, 0]], ['H3', 'H', [2.2, 0]],
              ['H4', 'H', [0, -2.1]]],
      bonds: [['C', 'H1', 1], ['C', 'H2', 1], ['C', 'H3', 1], ['C', 'H4', 1]],
    },
    {
      key: 'Ammonia', name: 'Ammonia (NH<sub>3</sub>)',
      atoms: [['N', 'N', [0, 0.9]], ['H1', 'H', [-2.1, -0.3]], ['H2', 'H', [0, -1.5]], ['H3', 'H', [2.1, -0.3]]],
      bonds: [['N', 'H1', 1], ['N', 'H2', 1], ['N', 'H3', 1]],
    },
    {
      key: 'Oxygen', name: 'Oxygen (O<sub>2</sub>)',
      atoms: [['O1', 'O', [-1.3, 0]], ['O2', 'O', [1.3, 0]]],
      bonds: [['O1', 'O2', 2]],
    },
    {
      key: 'Nitrogen', name: 'Nitrogen (N<sub>2</sub>)',
      atoms: [['N1', 'N', [-1.3, 0]], ['N2', 'N', [1.3, 0]]],
      bonds: [['N1', 'N2', 3]],
    },
    {
      key: 'Carbon dioxide', name: 'Carbon dioxide (CO<sub>2</sub>)',
      atoms: [['C', 'C', [0, 0]], ['O1', 'O', [-2.5, 0]], ['O2', 'O', [2.5, 0]]],
      bonds: [['C', 'O1', 2], ['C', 'O2', 2]],
    },
    {
      key: 'Ethene', name: 'Ethene (C<sub>2</sub>H<sub>4</sub>)',
      atoms: [['C1', 'C', [-1.25, 0]], ['C2', 'C', [1.25, 0]], ['H1', 'H', [-2.9, 1.5]], ['H2', 'H', [-2.9, -1.5]],
              ['H3', 'H', [2.9, 1.5]], ['H4', 'H', [2.9, -1.5]]],
      bonds: [['C1', 'C2', 2], ['C1', 'H1', 1], ['C1', 'H2', 1], ['C2', 'H3', 1], ['C2', 'H4', 1]],
    },
    {
      key: 'Ethyne', name: 'Ethyne (C<sub>2</sub>H<sub>2</sub>)',
      atoms: [['C1', 'C', [-1.25, 0]], ['C2', 'C', [1.25, 0]], ['H1', 'H', [-3.75, 0]], ['H2', 'H', [3.75, 0]]],
      bonds: [['C1', 'C2', 3], ['C1', 'H1', 1], ['C2', 'H2', 1]],
    },
    {
      key: 'Hydrogen chloride', name: 'Hydrogen chloride (HCl)',
      atoms: [['H', 'H', [-1.3, 0]], ['Cl', 'Cl', [1.3, 0]]],
      bonds: [['H', 'Cl', 1]],
    },
    {
      key: 'Hydrogen cyanide', name: 'Hydrogen cyanide (HCN)',
      atoms: [['H', 'H', [-2.5, 0]], ['C', 'C', [0, 0]], ['N', 'N', [2.5, 0]]],
      bonds: [['H', 'C', 1], ['C', 'N', 3]],
    },
  ],
}
