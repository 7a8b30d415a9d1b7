#pragma once
// A model in the scene: one object per node under a root that carries ModelAnimation, with a MeshRenderer for
// each mesh. The root's own pose stays the caller's; the file's root node is its first child.
//
//   Object& root = InstantiateModel(world, model);
//   root.Get<ModelAnimation>()->Play("Walk");
#include <memory>
#include <string>
#include <vector>

#include "engine/model/model_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace explore {

// Plays a model's clips on its node objects, looping, and poses its skins.
class ModelAnimation : public Component {
 public:
  float speed = 1;  // a factor of real playback speed; 0 holds the pose

  const std::vector<ModelClip>& Clips() const;
  // Starts the clip of that name from its start; false when the model has none of that name.
  bool Play(const std::string& name);
  // Stops, rewinding the current clip to its start pose.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // The current clip's name, empty when none was played.
  std::string Current() const;
  // Seconds into the current clip, and its length (which a file may set to 0).
  float Time() const { return time_; }
  float Length() const;
  // Moves to a time of the current clip and poses it.
  void SetTime(float seconds);

  // Poses skinned meshes now, after their model was moved from outside.
  void RefreshSkins() { PoseSkins(); }

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  friend Object& InstantiateModel(World& world, std::shared_ptr<const ModelData> model, Object* parent);
  void Pose();
  void PoseSkins();

  std::shared_ptr<const ModelData> model_;
  std::vector<Ref<Object>> nodes_;
  struct Skin {
    Ref<MeshRenderer> renderer;
    int mesh = 0;
  };
  std::vector<Skin> skins_;
  int clip_ = -1;
  float time_ = 0;
  bool playing_ = false;
  bool skinsDirty_ = true;
};

Object& InstantiateModel(World& world, std::shared_ptr<const ModelData> model, Object* parent = nullptr);

// Samples a channel's keys at a time, holding the first and last key beyond their ends.
Vec3 SampleKeys(const std::vector<ModelKey<Vec3>>& keys, float time, Vec3 fallback);
Quat SampleKeys(const std::vector<ModelKey<Quat>>& keys, float time, Quat fallback);

}  // namespace explore
