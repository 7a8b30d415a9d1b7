#pragma once
// Turns the running scene into a draw list: each camera's world (sprites and lines by sorting order, then scene
// order), then the canvases, then the overlays that other layers add. With a GPU it also draws and can read the picture
// back; without one (tests, the headless player between shots) it only builds lists, or nothing at all.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw.h"

namespace explore {

class MeshRenderer;

class SceneRenderer : public System {
 public:
  SceneRenderer();
  ~SceneRenderer() override;
  static SceneRenderer* Current();

  // Draws every frame into this GPU (the window); null stops drawing.
  void SetGpu(Gpu* gpu, bool drawEveryFrame);
  Gpu* GetGpu() const { return gpu_; }

  using Overlay = std::function<void(DrawList&)>;
  int AddOverlay(Overlay overlay);
  void RemoveOverlay(int id);

  // The texture of a picture on the current GPU, made on first use; the white texture without a GPU.
  int TextureFor(const Sprite& sprite);
  // Lets go of a run-time picture's texture before the picture itself goes (a video player's frame).
  void ForgetPicture(const Sprite& sprite);
  void Build(DrawList& list);
  // Draws the scene now and reads it back; empty without a GPU.
  std::optional<Bitmap> Capture();

  void Draw() override;
  void SceneUnloaded() override;

 private:
  int FrameTexture(const Sprite& sprite);
  void AddMeshDraw(DrawList& list, const MeshRenderer& renderer);
  struct GpuMesh {
    uint64_t version = 0;
    int mesh = 0;
  };
  Gpu* gpu_ = nullptr;
  bool everyFrame_ = false;
  std::vector<std::pair<int, Overlay>> overlays_;
  int nextOverlay_ = 1;
  std::unordered_map<const Sprite*, int> textures_;
  std::unordered_map<const Sprite*, uint64_t> frameVersions_;
  std::unordered_map<uint64_t, GpuMesh>
      meshes_;  // by renderer id: the blended mesh uploaded last  // the frame each run-time picture's texture holds
  bool framesChanged_ = false;  // a run-time picture was uploaded anew while building this frame
  std::unique_ptr<CanvasDrawer> canvases_;
  uint64_t lastFingerprint_ = 0;
  SceneRenderer* previous_ = nullptr;
};

}  // namespace explore
