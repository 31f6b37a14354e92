/*
 * Derives world poses from local ones by walking up the parent links, and edits the tree of
 * transforms. Only local values are stored, so world setters convert through the parent's current
 * pose, and moving a parent moves everything below it. Each parent's child list and the child's
 * parent link must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Mat4 Transform::localToWorld() const {
  Mat4 m = localMatrix();
  // Each ancestor multiplies from the left, so a point passes through the nearest parent first and
  // the root last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

namespace {
// -1 when the scale mirrors the plane (one of x, y negative): a rotation about z below it turns the
// other way as seen from above.
float MirrorSign(Vec3 scale) { return (scale.x < 0) != (scale.y < 0) ? -1.0f : 1.0f; }
}  // namespace

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const Transform* p = parent_; p; p = p->parent_) {
    // The sign applies to the sum gathered so far, before this ancestor's own angle is added: z 30
    // below a parent with scale (-1, 1, 1) and z 10 gives -30 + 10 = -20.
    e.z *= MirrorSign(p->localScale_);
    e = e + p->localEuler_;
  }
  return e;
}

void Transform::setEulerAngles(Vec3 world) {
  if (!parent_) {
    localEuler_ = world;
    return;
  }
  // Undoes eulerAngles in reverse: for world z -20 under that same parent, -20 - 10 = -30, and the
  // mirror sign turns it into 30.
  localEuler_ = world - parent_->eulerAngles();
  localEuler_.z *= MirrorSign(parent_->lossyScale());
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // Refusing a descendant as parent keeps the tree free of cycles, which would make the upward
  // walks endless.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose must be read while the old parent is still linked.
  const Vec3 worldPos = position();
  const Vec3 worldEuler = eulerAngles();
  const Vec3 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    setPosition(worldPos);
    setEulerAngles(worldEuler);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives 3; a parent scale of 0 cannot be divided out,
    // so the world value is kept.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  owner_.OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // Clamped after the removal, so the index is the final place: moving A to 2 in A, B, C gives B,
  // C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// Takes the first child with a matching name at each level and does not go back to try a later
// namesake. Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->owner_.name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
  }
  return const_cast<Transform*>(current);
}

Transform* Transform::FindBySuffix(std::string_view suffix) const {
  for (Transform* child : children_) {
    // A child is tested before its own descendants, and those before its next sibling.
    if (child->owner_.name().ends_with(suffix)) return child;
    if (Transform* found = child->FindBySuffix(suffix)) return found;
  }
  return nullptr;
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* p = this; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace engine
