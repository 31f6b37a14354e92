/*
 * Builds tween nodes for transforms, sprite renderers and free values, registers each with its
 * world's TweenManager and returns a handle. Most nodes are ValueTweeners whose getter and setter
 * capture a raw pointer to the thing they change. That is why Target is called before the node is
 * registered: Goto checks the target's life before it reads or writes through them.
 */
#include "engine/fx/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/SequenceNode.h"
#include "engine/fx/ShakeTweener.h"
#include "engine/fx/TweenManager.h"
#include "engine/fx/ValueTweener.h"
#include "engine/fx/WorldService.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// Makes the manager if the world has none yet, so creating the first tween is what brings it into
// being.
TweenManager& ManagerOf(World& world) { return WorldService<TweenManager>::Of(world); }

template <class Node>
std::shared_ptr<Node> Register(World& world, std::shared_ptr<Node> node) {
  // Add receives its own copy of the pointer, so the manager shares the node with the handle made
  // from the returned one.
  ManagerOf(world).Add(node);
  return node;
}

// A tween of one value of a transform.
template <class V>
Tween TransformTween(Transform& transform, std::function<V()> get, std::function<void(const V&)> set, V to,
                     float duration, bool snapping, typename ValueTweener<V>::Destination destination = {}) {
  auto node = std::make_shared<ValueTweener<V>>(std::move(get), std::move(set), to, duration, std::move(destination));
  // No component is named here, so the tween's life follows the game object alone.
  node->Target(transform.gameObject());
  node->snapping = snapping;
  return Tween(Register(transform.gameObject().world(), std::move(node)));
}

// One axis of a position.
enum class Axis { X, Y, Z };
// Returns a reference into the vector passed in, so the same helper serves for reading and for
// writing an axis.
float& AxisOf(Vec3& v, Axis axis) { return axis == Axis::X ? v.x : (axis == Axis::Y ? v.y : v.z); }

Tween MoveAxis(Transform& transform, Axis axis, bool local, float to, float duration, bool snapping) {
  Transform* t = &transform;
  auto get = [t, axis, local] {
    Vec3 p = local ? t->localPosition() : t->position();
    return AxisOf(p, axis);
  };
  auto set = [t, axis, local](const float& value) {
    // The position is read afresh on each write and only one axis replaced, so DOMoveX and DOMoveY
    // can run on the same transform together.
    Vec3 p = local ? t->localPosition() : t->position();
    AxisOf(p, axis) = value;
    if (local)
      t->setLocalPosition(p);
    else
      t->setPosition(p);
  };
  return TransformTween<float>(transform, get, set, to, duration, snapping);
}

// The short way from one angle to another, in (-180, 180].
float ShortTurn(float from, float to) {
  // From 350 to 10 the remainder is -340, and adding 360 gives a turn of 20. A half turn comes out
  // as 180 whichever sign it had.
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

}  // namespace

Tween DOMoveX(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::X, false, to, duration, snapping);
}
Tween DOMoveY(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::Y, false, to, duration, snapping);
}
Tween DOMoveZ(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::Z, false, to, duration, snapping);
}
Tween DOLocalMoveX(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::X, true, to, duration, snapping);
}
Tween DOLocalMoveY(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::Y, true, to, duration, snapping);
}
Tween DOLocalMoveZ(Transform& t, float to, float duration, bool snapping) {
  return MoveAxis(t, Axis::Z, true, to, duration, snapping);
}

// Writes all three axes at each step, so a single-axis tween on the same transform is overwritten,
// or overwrites it, depending on which is advanced later in the frame.
Tween DOLocalMove(Transform& transform, Vec3 to, float duration, bool snapping) {
  Transform* t = &transform;
  return TransformTween<Vec3>(
      transform, [t] { return t->localPosition(); }, [t](const Vec3& p) { t->setLocalPosition(p); }, to, duration,
      snapping);
}

Tween DOLocalRotate(Transform& transform, Vec3 to, float duration, RotateMode mode) {
  Transform* t = &transform;
  ValueTweener<Vec3>::Destination destination;
  // In the other mode the destination stays empty and the angles blend straight to the numbers
  // given: 0 to 720 makes two full turns.
  if (mode == RotateMode::Fast) {
    destination = [](const Vec3& from, const Vec3& end) {
      // The result may lie outside the usual range: 350 to 10 blends towards 370, and the tweener
      // then sets exactly 10 at the end.
      return from + Vec3{ShortTurn(from.x, end.x), ShortTurn(from.y, end.y), ShortTurn(from.z, end.z)};
    };
  }
  return TransformTween<Vec3>(
      transform, [t] { return t->localEulerAngles(); }, [t](const Vec3& e) { t->setLocalEulerAngles(e); }, to, duration,
      false, std::move(destination));
}

Tween DOScale(Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return TransformTween<Vec3>(
      transform, [t] { return t->localScale(); }, [t](const Vec3& s) { t->setLocalScale(s); }, to, duration, false);
}

Tween DOShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato, float randomness,
                      bool fadeOut) {
  World& world = transform.gameObject().world();
  // The shake is handed the random source of the manager that will play it, the one Seed replaces.
  auto node = std::make_shared<ShakeTweener>(transform, duration, strength, vibrato, randomness, fadeOut,
                                             ManagerOf(world).random());
  return Tween(Register(world, std::move(node)));
}

Tween DOShakeRotation(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
  return DOShakeRotation(transform, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween DOFade(SpriteRenderer& renderer, float alpha, float duration) {
  SpriteRenderer* r = &renderer;
  auto node = std::make_shared<ValueTweener<float>>([r] { return r->color.a; }, [r](const float& a) { r->color.a = a; },
                                                    alpha, duration);
  // Naming the renderer ties the tween to that component as well as to its object.
  node->Target(renderer.gameObject(), &renderer);
  return Tween(Register(renderer.world(), std::move(node)));
}

Tween DOColor(SpriteRenderer& renderer, Color to, float duration) {
  SpriteRenderer* r = &renderer;
  // Sets alpha along with the other channels, so it competes with a DOFade running on the same
  // renderer.
  auto node = std::make_shared<ValueTweener<Color>>([r] { return r->color; }, [r](const Color& c) { r->color = c; }, to,
                                                    duration);
  node->Target(renderer.gameObject(), &renderer);
  return Tween(Register(renderer.world(), std::move(node)));
}

Tween DOTo(World& world, std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // Calling an empty std::function throws, so the check is made here, before anything is
  // registered; the caller gets an empty handle.
  if (!get || !set) {
    Log::Warning("DOTo: a getter and a setter are needed");
    return {};
  }
  auto node = std::make_shared<ValueTweener<float>>(std::move(get), std::move(set), to, duration);
  return Tween(Register(world, std::move(node)));
}

// The sequence joins the manager while still empty. Update skips a node in the frame it was made,
// which leaves the caller the rest of that frame to fill it.
Sequence MakeSequence(World& world) { return Sequence(Register(world, std::make_shared<SequenceNode>())); }

int DOKill(GameObject& object, bool complete) {
  // Weak does not create a manager just to find nothing to kill. The locked pointer keeps the
  // manager alive while KillTweensOf runs completion callbacks.
  auto manager = WorldService<TweenManager>::Weak(object.world()).lock();
  return manager ? manager->KillTweensOf(object, complete) : 0;
}

}  // namespace engine
