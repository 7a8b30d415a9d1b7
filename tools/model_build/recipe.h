#pragma once
// A model described as data: nodes with simple shapes (spheres, boxes and bonds, a bond being a rod between two
// named nodes that follows them) and clips of keyed positions and turns. The build turns each recipe into a GLB.
//
//   { nodes: [ { name: 'Water' },
//              { name: 'O', parent: 'Water', sphere: { radius: 0.33, color: '#E03C31' } },
//              { name: 'H1', parent: 'Water', position: [0.76, -0.59, 0], sphere: { radius: 0.2, color: '#F4F4F4' } },
//              { name: 'O-H1', parent: 'Water', bond: { from: 'O', to: 'H1', radius: 0.07, color: '#B8BECC' } } ],
//     clips: [ { name: 'Stretch', length: 1, channels: [ { node: 'H1', positions: [[0, 0.76, -0.59, 0], ...] } ] } ] }
//
// Positions are in the engine's space (x right, y up, z away); turns are Euler degrees [x, y, z].
#include <string>

#include "engine/model/model_data.h"

namespace explore::modelbuild {

// Throws std::runtime_error naming the node or clip at fault.
ModelData ModelFromRecipe(const std::string& json);

}  // namespace explore::modelbuild
