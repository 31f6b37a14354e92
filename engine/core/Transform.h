#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation (Euler degrees) and scale of an object relative to its parent, and the
// ordered list of its children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  // World rotation as the sum of the Euler angles up the chain (exact for rotations about z; below a
  // mirroring scale, one of x and y negative, z turns the other way).
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  Vec3 lossyScale() const;
  void Translate(Vec3 delta) { localPosition_ = localPosition_ + delta; }
  void Rotate(Vec3 eulerDelta) { localEuler_ = localEuler_ + eulerDelta; }

  Mat4 localMatrix() const { return Mat4::Trs(localPosition_, localEuler_, localScale_); }
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().InverseAffine(); }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().TransformPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().TransformPoint(world); }

  Transform* parent() const { return parent_; }
  // Re-parents; with keepWorldPose the world position, rotation and scale stay as they are.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // A descendant by name or "a/b/c" path, inactive ones included; nullptr when absent.
  Transform* Find(std::string_view path) const;
  // The first descendant (depth first) whose name ends with suffix.
  Transform* FindBySuffix(std::string_view suffix) const;
  bool IsChildOf(const Transform& other) const;
  Transform& root();

 private:
  friend class World;
  GameObject& owner_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
