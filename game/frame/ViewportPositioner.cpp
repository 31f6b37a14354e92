/*
 * Converts a stored view point into a world point once per call, so a moved camera or resized
 * screen needs another call.
 */
#include "game/frame/ViewportPositioner.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void ViewportPositioner::SetPosition() {
  const engine::Camera* camera = engine::Camera::Main(world());
  if (!camera) return;
  // With the camera at z -10, a viewPortPos.z of 10 gives depth 0.
  const float depth = camera->transform().position().z + viewPortPos.z;
  transform().setLocalPosition(camera->ViewportToWorldPoint(viewPortPos.xy(), engine::Input::screenSize(), depth));
}

void ViewportPositioner::Register() {
  engine::ComponentRegistry::Register<ViewportPositioner>("ViewportPositioner")
      .Field("viewPortPos", &ViewportPositioner::viewPortPos);
}
