#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Keeps an object at a point of the main camera's view: x and y from 0 to 1 across the view, z the
// distance from the camera. The sprite screens re-place it whenever they show or hide it.
class ViewportPositioner : public engine::Component {
 public:
  engine::Vec3 viewPortPos{};

  // The world point of viewPortPos, written as the object's local position. Nothing without a camera.
  void SetPosition();

  static void Register();
};
