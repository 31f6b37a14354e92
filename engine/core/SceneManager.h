#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// Progress of an asynchronous scene load; the loader checks it each frame.
struct SceneLoadOperation {
  bool isDone = false;
  float progress = 0;
};

// Scenes by build index (assets/scenes/build.json: ["intro", "game"]). A load replaces the
// objects of the current scene, keeping those marked to survive, at the end of a frame.
class SceneManager {
 public:
  static void SetBuildList(std::vector<std::string> scenes);
  static bool LoadBuildList();  // from assets/scenes/build.json
  static const std::vector<std::string>& buildList();
  static int sceneCount();

  // Loads now (start-up and tests).
  static bool LoadScene(World& world, int buildIndex);
  // Starts an asynchronous load: the scene is built at the end of the next frame and the
  // operation reports done from then on.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(World& world, int buildIndex);
  static int activeSceneIndex();
  static const std::string& activeSceneName();
};

}  // namespace engine
