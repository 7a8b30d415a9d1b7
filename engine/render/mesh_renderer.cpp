/*
 * Lists fields of the mesh renderer, sky and light for the component schema; the shared pointers
 * to meshes and pictures are left out.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/schema.h"

namespace explore {

COMPONENT(MeshRenderer, FIELDS(tiling, offset, color, lit, translucent, floats));
COMPONENT(Skybox, FIELDS(exposure));
COMPONENT(DirectionalLight, FIELDS(color, ambient));

}  // namespace explore
