/*
 * Loads a scene by index once the delay has passed; the name given to Invoke must match the one in
 * the method table.
 */
#include "app/LoadSceneAfter.h"

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

void LoadSceneAfter::OnFirstFrame() { Invoke("Load", delay); }

void LoadSceneAfter::Load() { engine::SceneManager::LoadSceneAsync(world(), sceneIndex); }

const engine::MethodTable& LoadSceneAfter::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&Component::methods()).Add("Load", &LoadSceneAfter::Load);
  return table;
}
