/*
 * Applies the components' settings once, on the first frame, to the renderer or particle system of
 * the same object, and then disables the component. Later changes to the fields therefore have no
 * effect. Play and Stop do not depend on that step: they look the particle system up at each call
 * and do nothing if there is none.
 */
#include "game/frame/SceneHelpers.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Drawable.h"

void TileScript::OnFirstFrame() {
  if (auto* renderer = gameObject().GetComponent<engine::Drawable>()) {
    renderer->sortingLayerName = layerName;
    renderer->sortingOrder = sortingOrder;
  }
  setEnabled(false);
}

void ParticlesController::OnFirstFrame() {
  // The particle system is its own renderer here, so one component carries both settings.
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) {
    particles->sortingLayerName = layerName;
    particles->sortingOrder = sortingOrder;
    particles->setEnabled(true);
    particles->settings.simulationSpeed = playbackSpeed;
    // Comes after the speed is set, so playback starts at that speed. With initStarted false, Stop
    // is called outright rather than relying on the system being idle.
    initStarted ? particles->Play() : particles->Stop();
  }
  setEnabled(false);
}

void ParticlesController::Play() {
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

void ParticlesController::Stop() {
  if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>()) particles->Stop();
}

void RegisterSceneHelperComponents() {
  using engine::ComponentRegistry;
  // A new field has to be listed here before a scene file can set it.
  ComponentRegistry::Register<TileScript>("TileScript")
      .Field("sortingOrder", &TileScript::sortingOrder)
      .Field("layerName", &TileScript::layerName);
  ComponentRegistry::Register<ParticlesController>("ParticlesController")
      .Field("sortingOrder", &ParticlesController::sortingOrder)
      .Field("playbackSpeed", &ParticlesController::playbackSpeed)
      .Field("initStarted", &ParticlesController::initStarted)
      .Field("layerName", &ParticlesController::layerName);
  ComponentRegistry::Register<TargetBehaviour>("TargetBehaviour").Field("pandaContainer", &TargetBehaviour::pandaContainer);
}
