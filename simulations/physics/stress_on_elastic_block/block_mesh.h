#pragma once
// The soft block as a mesh: a slab whose top can carry a trough where the stack presses in. The trough is flat under
// the contact face and eases out over a rim on either side, across the block's whole depth (the boxes are as deep
// as the block).
#include "engine/render/draw_list.h"

namespace STRESS_LAB {

struct BlockSize {
  float width = 8, height = 3, depth = 1;
};

// The top of the block sits at y = 0 and its bottom at -height, centred on x = 0 and z = 0.
explore::MeshData BuildBlock(BlockSize size, float contactWidth, float rim, float dentDepth, int columns = 96);
// How far the top sinks at x, for a trough of the given contact width, rim and depth.
float DentAt(float x, float contactWidth, float rim, float dentDepth);

}  // namespace STRESS_LAB
