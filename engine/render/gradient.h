#pragma once
// Backdrop gradients drawn as coloured geometry, so they need no texture and batch with other untextured items.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace explore {

// The dark stage behind labs about light, fields and space.
constexpr Color kStageCentre = {0x22 / 255.0f, 0x34 / 255.0f, 0x6A / 255.0f, 1};
constexpr Color kStageEdge = {0x0E / 255.0f, 0x17 / 255.0f, 0x30 / 255.0f, 1};

void AddLinearGradient(DrawList& list, Rect area, Color bottom, Color top, float z = 0);
// Centre colour in the middle of the rectangle, edge colour at its corners, eased so the middle glows softly.
void AddRadialGradient(DrawList& list, Rect area, Color centre, Color edge, float z = 0);
inline void AddStageBackdrop(DrawList& list, Rect area) { AddRadialGradient(list, area, kStageCentre, kStageEdge); }

}  // namespace explore
