#pragma once
// Lit meshes and the sky, set from code (a model's import makes them): the drawing layer uploads each mesh and
// picture on first use and frees it once no renderer holds it any more.
#include <array>
#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/material_floats.h"
#include "engine/scene/component.h"

namespace explore {

class MeshRenderer : public Component {
 public:
  // Replace the pointer to change the geometry; the old upload goes with the last holder.
  std::shared_ptr<const MeshData> mesh;
  std::shared_ptr<const Bitmap> texture;  // straight alpha; null: plain colour
  // The texture is drawn at uv × tiling + offset, repeating: tiling (20, 1) shows it twenty times across.
  Vec2 tiling{1, 1};
  Vec2 offset;
  Color color = Color::White();
  bool lit = true;
  bool translucent = false;           // blended, drawn after the solid meshes, far to near
  bool worldSpace = false;            // the vertices are already in world space (posed skins)
  std::vector<MaterialFloat> floats;  // see material_floats.h

  void SetFloat(std::string_view name, float value) { SetMaterialFloat(floats, name, value); }
  float GetFloat(std::string_view name) const { return MaterialFloatOf(floats, name); }
  bool HasFloat(std::string_view name) const { return HasMaterialFloat(floats, name); }
  // The box round the mesh in its own space (empty without a mesh).
  Bounds LocalBounds() const { return mesh ? MeshBounds(*mesh) : Bounds{}; }
};

// Six square faces, +x, -x, +y, -y, +z, -z, each row by row from its top.
struct CubeFaces {
  std::array<Bitmap, 6> faces;
};

// The sky of every perspective camera while it is enabled.
class Skybox : public Component {
 public:
  std::shared_ptr<const CubeFaces> cube;
  float exposure = 1;
};

// The scene's light: it shines along its object's forward axis.
class DirectionalLight : public Component {
 public:
  Color color = {0.85f, 0.85f, 0.85f, 1};
  Color ambient = {0.32f, 0.34f, 0.4f, 1};
};

}  // namespace explore
