/*
 * Turns a ModelData into a tree of objects and moves that tree through the model's clips.
 * InstantiateModel fills the animation's node and skin lists; after that, playing, stopping,
 * seeking and each frame set the time and call Pose. Pose writes local transforms and marks the
 * skins dirty, and OnLateFrame rebuilds them once, however often Pose ran before it.
 */
#include "engine/model/model_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/model/skinning.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace explore {

COMPONENT(ModelAnimation, FIELDS(speed));

namespace {

// Keys must be sorted by time. The two early returns leave a time strictly between first and last,
// so upper_bound finds a key that has one before it. With keys 0 at time 0 and 3 at time 2, time
// 0.5 gives f = 0.25 and the value 0.75.
template <class T, class Blend>
T Sample(const std::vector<ModelKey<T>>& keys, float time, T fallback, Blend blend) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const ModelKey<T>& k) { return t < k.time; });
  auto prev = next - 1;
  float span = next->time - prev->time;
  float f = span > 0 ? (time - prev->time) / span : 0;
  return blend(prev->value, next->value, f);
}

}  // namespace

Vec3 SampleKeys(const std::vector<ModelKey<Vec3>>& keys, float time, Vec3 fallback) {
  return Sample(keys, time, fallback, [](Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); });
}

Quat SampleKeys(const std::vector<ModelKey<Quat>>& keys, float time, Quat fallback) {
  return Sample(keys, time, fallback, [](Quat a, Quat b, float t) { return Slerp(a, b, t); });
}

const std::vector<ModelClip>& ModelAnimation::Clips() const {
  static const std::vector<ModelClip> none;
  return model_ ? model_->clips : none;
}

// The first clip of that name wins. Without a match nothing changes, so a clip already playing
// goes on.
bool ModelAnimation::Play(const std::string& name) {
  const auto& clips = Clips();
  for (size_t i = 0; i < clips.size(); ++i) {
    if (clips[i].name != name) continue;
    clip_ = static_cast<int>(i);
    time_ = 0;
    playing_ = true;
    Pose();
    return true;
  }
  return false;
}

void ModelAnimation::Stop() {
  playing_ = false;
  time_ = 0;
  Pose();
}

std::string ModelAnimation::Current() const { return clip_ >= 0 ? Clips()[clip_].name : std::string(); }

float ModelAnimation::Length() const { return clip_ >= 0 ? Clips()[clip_].length : 0; }

// Negative and non-finite times become 0. A time past the end is kept, and sampling then holds the
// last key.
void ModelAnimation::SetTime(float seconds) {
  time_ = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
  Pose();
}

void ModelAnimation::OnFrame() {
  if (!playing_ || clip_ < 0) return;
  float length = Length();
  time_ += FrameTime() * speed;
  // Clips loop; one of length 0 holds its only pose.
  time_ = length > 0 ? std::fmod(time_, length) : 0;
  // fmod keeps the sign, so a negative speed can leave a time below zero: in a clip of length 2,
  // -0.5 becomes 1.5.
  if (time_ < 0) time_ += length;
  Pose();
}

void ModelAnimation::OnLateFrame() {
  if (skinsDirty_) PoseSkins();
}

void ModelAnimation::Pose() {
  skinsDirty_ = true;
  if (!model_ || clip_ < 0) return;
  const ModelClip& clip = model_->clips[clip_];
  for (const ModelChannel& c : clip.channels) {
    // The cast turns a negative node into a huge number, so one comparison rejects both ends.
    if (static_cast<size_t>(c.node) >= nodes_.size()) continue;
    Object* node = nodes_[c.node].Get();
    if (!node) continue;
    const ModelNode& rest = model_->nodes[c.node];
    // A channel without keys of one kind falls back to the rest pose, which clears what an earlier
    // clip left there.
    node->SetLocalPosition(SampleKeys(c.positions, time_, rest.position));
    node->SetLocalRotation(SampleKeys(c.rotations, time_, rest.rotation));
    node->SetLocalScale(SampleKeys(c.scales, time_, rest.scale));
  }
}

void ModelAnimation::PoseSkins() {
  skinsDirty_ = false;
  if (skins_.empty()) return;
  std::vector<Mat4> world(nodes_.size());
  for (size_t i = 0; i < nodes_.size(); ++i)
    if (Object* n = nodes_[i].Get()) world[i] = n->LocalToWorld();
  for (const Skin& s : skins_)
    if (MeshRenderer* r = s.renderer.Get())
      r->mesh = std::make_shared<MeshData>(SkinnedMesh(model_->meshes[s.mesh], world));
}

Object& InstantiateModel(World& world, std::shared_ptr<const ModelData> model, Object* parent) {
  Object& root = world.CreateObject("Model", parent);
  auto& animation = root.Add<ModelAnimation>();
  animation.model_ = model;
  std::vector<Object*> made;
  for (const ModelNode& n : model->nodes) {
    // Only earlier nodes are in made, so a root, or a parent not made yet, hangs under the model's
    // root.
    Object* up = n.parent >= 0 && static_cast<size_t>(n.parent) < made.size() ? made[n.parent] : &root;
    Object& node = world.CreateObject(n.name.empty() ? "Node" : n.name, up);
    node.SetLocalPosition(n.position);
    node.SetLocalRotation(n.rotation);
    node.SetLocalScale(n.scale);
    made.push_back(&node);
    animation.nodes_.push_back(Ref<Object>(&node));
    for (int m : n.meshes) {
      const ModelMesh& mesh = model->meshes[m];
      const ModelMaterial& material = model->materials[mesh.material];
      Object& part = mesh.Skinned() || n.meshes.size() > 1 ? world.CreateObject("Mesh", &node) : node;
      auto& r = part.Add<MeshRenderer>();
      // The mesh shares the model's memory: the record outlives every renderer made from it.
      r.mesh = std::shared_ptr<const MeshData>(model, &mesh.data);
      r.color = material.baseColor;
      r.translucent = material.translucent;
      if (material.texture >= 0 && static_cast<size_t>(material.texture) < model->textures.size())
        r.texture = model->textures[material.texture];
      if (mesh.Skinned()) {
        r.worldSpace = true;
        animation.skins_.push_back({Ref<MeshRenderer>(&r), m});
      }
    }
  }
  // Runs after the loop because a skin may follow nodes made later than its own mesh.
  animation.PoseSkins();
  return root;
}

}  // namespace explore
