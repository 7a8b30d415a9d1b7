/*
 * Registers the zoom variant on the shared quiz, adding no fields or handlers.
 */
#include "simulations/biology/skeleton_zoom_naming/zoom_quiz.h"

#include "engine/scene/schema.h"

namespace SkullZoomIn {

COMPONENT(manage, BASE(explore::bone_naming::NamingQuiz));

}  // namespace SkullZoomIn
