#pragma once
// Turns the running scene into a draw list: each camera's world (sprites and lines by sorting order, then scene
// order), then the canvases, then the overlays that other layers add. With a GPU it also draws and can read the picture
// back; without one (tests, the headless player between shots) it only builds lists, or nothing at all.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture_atlas.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_draw.h"

namespace explore {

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

  // Where a picture lies on the current GPU, uploaded on first use at the size the screen needs (see
  // PictureScaleFor): a small picture from a file in the shared atlas (with the glyphs and the white block), any other
  // in a texture of its own; the white texture without a GPU.
  TexturePlace TextureFor(const Sprite& sprite);
  // Lets go of a run-time picture's texture before the picture itself goes (a video player's frame).
  void ForgetPicture(const Sprite& sprite);
  // Lets go of the pictures that earlier scenes left for a restart or a return; a benchmark's open then costs what
  // a lesson's first open in a session does.
  void ForgetLeftPictures();
  void Build(DrawList& list);
  // Draws the scene now and reads it back; empty without a GPU.
  std::optional<Bitmap> Capture();

  // What is uploaded for meshes, model pictures and skies; each goes once nothing holds its source.
  struct Uploads {
    int meshes = 0, pictures = 0, cubeMaps = 0;
    int atlasPictures = 0;  // sprites' pictures packed in the shared atlas, those kept for a restart included
  };
  Uploads LiveUploads() const;

  void Draw() override;
  void SceneUnloaded() override;

 private:
  TextureId FrameTexture(const Sprite& sprite);
  // A sprite's picture on the GPU: a texture of its own, or a place in the atlas.
  struct Uploaded {
    TexturePlace place;
    std::optional<PictureAtlas::Picture> packed;
    int width = 0, height = 0;  // the pixels uploaded, fewer than packed when made smaller for the screen
    bool scaled = false;
  };
  Uploaded UploadPicture(Bitmap&& premultiplied);
  void Release(const Uploaded& uploaded);
  // A large picture's texture, decoded and uploaded a band of rows at a time so that its pixels are not held twice
  // over (see kLargePictureBytes); the empty id for a small picture or one that must be decoded whole.
  static constexpr int kBandRows = 64;
  TextureId BandedTexture(std::span<const uint8_t> png, float scale, Uploaded& uploaded);
  // How much smaller than packed a picture is uploaded (see PictureScaleFor), for the screen the pictures on the GPU
  // were made for; a denser screen than that (a window made larger) has them all made again.
  float PictureScale(const Sprite& sprite, const std::string* content = nullptr) const;
  Vec2 pictureScreen_;
  void FollowScreenDensity();
  // A picture made smaller and then drawn larger than it was uploaded (a small picture stretched wide) is noted as a
  // frame is built, and made again at its packed size before the next; its content stays whole from then on.
  void NoteDrawn(const Sprite& sprite, Vec2 pixels);
  void MakeMagnifiedWhole();
  // Lets go of a picture's upload by the sprite's address alone: the sprite may be gone.
  void ForgetUpload(const Sprite* sprite);
  std::unordered_map<const Sprite*, Vec2> drawn_;
  std::unordered_set<std::string> whole_;
  Gpu* gpu_ = nullptr;
  bool everyFrame_ = false;
  std::vector<std::pair<int, Overlay>> overlays_;
  int nextOverlay_ = 1;
  std::unordered_map<const Sprite*, Uploaded> textures_;
  // Pictures by their content: those of the scene on screen (for the sprites of `textures_` made from files), and
  // those the two scenes before left (age 1 and 2), so that a restart, and a lesson left for the browser and opened
  // again, upload nothing again. The older ones go before a scene uploads a picture of its own.
  std::unordered_map<const Sprite*, std::string> contentOf_;
  struct Left {
    Uploaded uploaded;
    int age = 1;
  };
  std::unordered_map<std::string, Left> left_;
  void ForgetOlderLeft();
  // Before a scene's first frame: room in the shared atlas for all of its small pictures at once (see
  // AtlasTextures::Reserve).
  void SizeAtlas();
  bool atlasSized_ = false;
  PictureAtlas atlas_;
  template <class IdT>
  struct Upload {
    std::weak_ptr<const void> source;
    IdT id;
  };
  std::unordered_map<const void*, Upload<MeshId>> meshes_;
  std::unordered_map<const void*, Upload<TextureId>> pictures_;
  std::unordered_map<const void*, Upload<CubeMapId>> cubes_;
  MeshId MeshFor(const std::shared_ptr<const MeshData>& mesh);
  TextureId PictureFor(const std::shared_ptr<const Bitmap>& picture);
  CubeMapId CubeFor(const std::shared_ptr<const CubeFaces>& cube);
  void FreeUnheld(bool all);
  // A camera's light, sky and solid meshes; its see-through meshes are drawn after them, the farthest first, or, with
  // `clear`, handed back to be sorted among the sprites of a perspective view.
  struct ClearMesh {
    const MeshRenderer* renderer;
    Mat4 model;
    Vec3 centre;
  };
  void AddMeshes(DrawList& list, const class Camera& camera, std::vector<ClearMesh>* clear);
  MeshDraw MeshDrawFor(const MeshRenderer& renderer, const Mat4& model, bool translucent);
  void AddWorldText(DrawList& list, const class WorldText& text, const Mat4& transform, const class Camera& camera);
  std::unordered_map<const Sprite*, uint64_t> frameVersions_;  // the frame each run-time picture's texture holds
  bool framesChanged_ = false;  // a run-time picture was uploaded anew while building this frame
  std::unique_ptr<CanvasDrawer> canvases_;
  uint64_t lastFingerprint_ = 0;
  // Each frame's list, emptied and built again: its arrays keep their room instead of growing anew every frame.
  DrawList frame_;
  SceneRenderer* previous_ = nullptr;
};

}  // namespace explore
