#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/fx/Tween.h"

namespace engine {

class GameObject;
class SpriteRenderer;
class Transform;
class World;

enum class RotateMode {
  Fast,           // each angle takes the short way round (at most 180 degrees)
  FastBeyond360,  // each angle runs to the given number (SetRelative turns by it)
};

// Tweens on objects, played by the object's world. Each starts the frame after it is made, from the
// value at that moment; the default ease is OutQuad.
Tween DOMoveX(Transform& transform, float to, float duration, bool snapping = false);  // world position
Tween DOMoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& transform, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform& transform, Vec3 to, float duration, bool snapping = false);
// Local Euler angles; with SetRelative, turns by the given angles (any size, e.g. -780).
Tween DOLocalRotate(Transform& transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOScale(Transform& transform, Vec3 to, float duration);
// Shakes the local rotation and ends on the rotation it started from (see ShakeTweener).
Tween DOShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      bool fadeOut = true);
Tween DOShakeRotation(Transform& transform, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
// The sprite renderer's colour alpha, or its whole colour.
Tween DOFade(SpriteRenderer& renderer, float alpha, float duration);
Tween DOColor(SpriteRenderer& renderer, Color to, float duration);
// Any float, through a getter and a setter. Without a target (SetLink to tie it to an object's life).
Tween DOTo(World& world, std::function<float()> get, std::function<void(float)> set, float to, float duration);

// An empty sequence of the world, played like a tween.
Sequence MakeSequence(World& world);

// Kills the tweens on an object's transform and components (not those inside sequences, which their
// sequence plays); with complete, completing them first. Returns how many.
int DOKill(GameObject& object, bool complete = false);

}  // namespace engine
