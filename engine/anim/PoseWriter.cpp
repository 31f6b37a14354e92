/*
 * Applies a pose to scene objects channel by channel: Write resolves a channel's path to an
 * object, then WriteChannel mixes the value into its transform or component. The private vectors
 * run parallel to the binding table's paths and channels. Lookups last for one Write, while
 * warning flags last until Reset.
 */
#include "engine/anim/PoseWriter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"

namespace engine {
namespace {

// A partly covered channel moves from the object's current value: current 10, value 20 and weight
// 0.25 give 12.5.
float Mix(float current, const PoseChannel& c) {
  return c.weight >= 1 ? c.value : current + (c.value - current) * c.weight;
}

// The reference points into the caller's vector, so a changed copy still has to be passed back to
// the transform's setter.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// An empty component name stands for SpriteRenderer. Unknown names give nullptr just like a
// missing component, and WriteChannel then reports failure.
Color* ColorOf(GameObject& object, const std::string& component) {
  if (component.empty() || component == "SpriteRenderer") {
    auto* r = object.GetComponent<SpriteRenderer>();
    return r ? &r->color : nullptr;
  }
  if (component == "WorldText") {
    auto* t = object.GetComponent<WorldText>();
    return t ? &t->color : nullptr;
  }
  if (component == "ScreenText") {
    auto* t = object.GetComponent<ScreenText>();
    return t ? &t->color : nullptr;
  }
  return nullptr;
}

float& Channel(Color& color, AnimatedProperty property) {
  switch (property) {
    case AnimatedProperty::ColorR:
      return color.r;
    case AnimatedProperty::ColorG:
      return color.g;
    case AnimatedProperty::ColorB:
      return color.b;
    default:
      return color.a;
  }
}

// False when the object lacks the component the channel needs.
bool WriteChannel(const BindingKey& key, const PoseChannel& c, GameObject& object) {
  Transform& t = object.transform();
  const auto p = static_cast<int>(key.property);
  switch (key.property) {
    case AnimatedProperty::PositionX:
    case AnimatedProperty::PositionY:
    case AnimatedProperty::PositionZ: {
      Vec3 v = t.localPosition();
      // The offset from the X enumerator selects the axis (0, 1 or 2), so X, Y and Z must stay
      // consecutive in AnimatedProperty. The same holds for rotation and scale below.
      float& a = Axis(v, p - static_cast<int>(AnimatedProperty::PositionX));
      a = Mix(a, c);
      t.setLocalPosition(v);
      return true;
    }
    case AnimatedProperty::RotationX:
    case AnimatedProperty::RotationY:
    case AnimatedProperty::RotationZ: {
      Vec3 v = t.localEulerAngles();
      float& a = Axis(v, p - static_cast<int>(AnimatedProperty::RotationX));
      // Angles mix linearly without taking the short way round: halfway from 350 to 10 is 180, not
      // 0.
      a = Mix(a, c);
      t.setLocalEulerAngles(v);
      return true;
    }
    case AnimatedProperty::ScaleX:
    case AnimatedProperty::ScaleY:
    case AnimatedProperty::ScaleZ: {
      Vec3 v = t.localScale();
      float& a = Axis(v, p - static_cast<int>(AnimatedProperty::ScaleX));
      a = Mix(a, c);
      t.setLocalScale(v);
      return true;
    }
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: {
      Color* color = ColorOf(object, key.component);
      if (!color) return false;
      float& a = Channel(*color, key.property);
      a = Mix(a, c);
      return true;
    }
    case AnimatedProperty::Sprite: {
      auto* r = object.GetComponent<SpriteRenderer>();
      if (!r) return false;
      // A key whose sprite could not be loaded leaves the current one.
      if (c.sprite && *c.sprite) r->sprite = *c.sprite;
      return true;
    }
    case AnimatedProperty::Active:
      // Discrete channels cannot be mixed, so the value is cut at 0.5 and the channel's weight
      // plays no part.
      object.SetActive(c.value >= 0.5f);
      return true;
    case AnimatedProperty::Enabled: {
      Component* component = object.GetComponentByTypeName(key.component);
      if (!component) return false;
      component->setEnabled(c.value >= 0.5f);
      return true;
    }
  }
  return true;
}

}  // namespace

void PoseWriter::Reset(const BindingTable& table) {
  found_.assign(table.paths().size(), nullptr);
  lookedUp_.assign(table.paths().size(), 0);
  warnedPath_.assign(table.paths().size(), 0);
  warnedChannel_.assign(table.channelCount(), 0);
}

// Looks a path up at most once per Write, however many channels share it. A failed lookup is
// remembered too, as nullptr with lookedUp_ set. The empty path means the root itself.
GameObject* PoseWriter::Resolve(int path, const BindingTable& table, GameObject& root) {
  const auto i = static_cast<size_t>(path);
  if (lookedUp_[i]) return found_[i];
  lookedUp_[i] = 1;
  const std::string& name = table.paths()[i];
  if (name.empty()) {
    found_[i] = &root;
  } else {
    Transform* t = root.transform().Find(name);
    found_[i] = t ? &t->gameObject() : nullptr;
  }
  if (!found_[i] && !warnedPath_[i]) {
    warnedPath_[i] = 1;
    Log::Warning("animator on " + root.path() + ": no object at \"" + name + "\"");
  }
  return found_[i];
}

void PoseWriter::Write(const Pose& pose, const BindingTable& table, GameObject& root) {
  // Only the sizes are compared, so a different table of equal size needs an explicit Reset to get
  // its own warnings.
  if (found_.size() != table.paths().size() || warnedChannel_.size() != table.channelCount()) Reset(table);
  // found_ holds plain pointers that do not keep objects alive, so results from the previous call
  // must not be reused.
  std::fill(lookedUp_.begin(), lookedUp_.end(), 0);
  const size_t count = std::min(pose.size(), table.channelCount());
  for (size_t i = 0; i < count; ++i) {
    const PoseChannel& c = pose[i];
    if (c.weight <= 0) continue;
    GameObject* object = Resolve(table.pathOf(i), table, root);
    // Resolve has already warned about a missing path, and a destroyed object is skipped silently.
    if (!object || object->isDestroyed()) continue;
    if (!WriteChannel(table.channel(i), c, *object) && !warnedChannel_[i]) {
      // Flagged per channel, so one missing component can be reported once for each channel that
      // needs it.
      warnedChannel_[i] = 1;
      const BindingKey& key = table.channel(i);
      Log::Warning("animator on " + root.path() + ": " + object->name() + " has no " +
                   (key.component.empty() ? std::string("SpriteRenderer") : key.component) + " for " + key.Describe());
    }
  }
}

}  // namespace engine
