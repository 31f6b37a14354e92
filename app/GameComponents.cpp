#include "app/GameComponents.h"

#include "app/LoadSceneAfter.h"
#include "engine/anim/AnimationComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/SceneRenderer.h"

void RegisterGameComponents() {
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  engine::ParticleSystem::Register();
  engine::ComponentRegistry::Register<LoadSceneAfter>("LoadSceneAfter")
      .Field("delay", &LoadSceneAfter::delay)
      .Field("sceneIndex", &LoadSceneAfter::sceneIndex);
}
