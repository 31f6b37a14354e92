/*
 * Turns build indices into scene names and swaps the world from one scene to the next. The list,
 * the active scene and the id counter are shared by the whole process, and a list must be set or
 * loaded before any index is valid. A load unloads the current scene's objects, gives the world a
 * fresh scene id and then builds; the asynchronous form reaches the same path through two nested
 * end-of-frame callbacks.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::vector<std::string> buildScenes;
int activeIndex = -1;
std::string activeName;
// Incremented before use, so the first load gets id 2; World marks surviving objects with 0.
int nextSceneId = 1;
}  // namespace

void SceneManager::SetBuildList(std::vector<std::string> scenes) { buildScenes = std::move(scenes); }

bool SceneManager::LoadBuildList() {
  auto text = Resources::ReadFile((Paths::assetsDir() / "scenes" / "build.json").string());
  JsonDocument doc;
  if (!text || !ParseJson(*text, doc) || !doc.IsArray()) {
    Log::Error("scenes/build.json is missing or not a list of scene names");
    return false;
  }
  std::vector<std::string> scenes;
  // Entries that are not strings are dropped and take no index: ["a", 5, "b"] gives "b" index 1.
  for (const JsonValue& v : doc.GetArray())
    if (v.IsString()) scenes.emplace_back(v.GetString());
  buildScenes = std::move(scenes);
  return true;
}

const std::vector<std::string>& SceneManager::buildList() { return buildScenes; }
int SceneManager::sceneCount() { return static_cast<int>(buildScenes.size()); }
int SceneManager::activeSceneIndex() { return activeIndex; }
const std::string& SceneManager::activeSceneName() { return activeName; }

bool SceneManager::LoadScene(World& world, int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) {
    Log::Error("no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  const std::string& name = buildScenes[static_cast<size_t>(buildIndex)];
  if (activeIndex >= 0) world.UnloadScene(world.currentSceneId());
  // The id must change before building, because objects created without a parent take the world's
  // current one.
  world.SetCurrentSceneId(++nextSceneId);
  std::string error;
  if (!SceneLoader::BuildFile(world, name, &error)) {
    Log::Error("scene " + name + ": " + error);
    return false;
  }
  activeIndex = buildIndex;
  activeName = name;
  TraceEvent("scene_loaded").Set("scene", name).Set("index", buildIndex);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(World& world, int buildIndex) {
  auto operation = std::make_shared<SceneLoadOperation>();
  World* target = &world;
  // One frame passes before the switch, as a real background load would take at least that.
  world.AtEndOfFrame([target, buildIndex, operation] {
    operation->progress = 0.9f;
    target->AtEndOfFrame([target, buildIndex, operation] {
      LoadScene(*target, buildIndex);
      operation->progress = 1;
      operation->isDone = true;
    });
  });
  return operation;
}

}  // namespace engine
