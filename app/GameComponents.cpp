#include "app/GameComponents.h"

#include "app/LoadSceneAfter.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/render/SceneRenderer.h"

void RegisterGameComponents() {
  engine::SceneRenderer::RegisterComponents();
  engine::ComponentRegistry::Register<LoadSceneAfter>("LoadSceneAfter")
      .Field("delay", &LoadSceneAfter::delay)
      .Field("sceneIndex", &LoadSceneAfter::sceneIndex);
}
