#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;

// Builds objects from scene files and templates (assets/scenes/NAME.json, assets/templates/NAME.json).
//
// A scene: {"name": "game", "executionOrder": {"Type": -10, ...}, "objects": [OBJECT, ...]}
// An object: {"name": "Sky", "active": true, "layer": 0, "position": [x, y, z], "rotation": z or [x, y, z],
//             "scale": s or [x, y, z], "components": [{"type": "Type", "enabled": true, FIELD: VALUE}],
//             "children": [OBJECT, ...]}
// or {"template": "Rock", ...overrides of name, active, layer, position, rotation, scale}.
// References to objects are "Root/Child" paths, or "./Child" inside a template.
class SceneLoader {
 public:
  // Builds every object of a scene document into the world; components are created in execution
  // order once all exist and references are resolved. Returns false on a malformed document.
  static bool Build(World& world, std::shared_ptr<const JsonDocument> scene, std::string* error = nullptr);
  // Loads assets/scenes/<name>.json and builds it.
  static bool BuildFile(World& world, std::string_view sceneName, std::string* error = nullptr);

  // A copy of a template placed with a position, a rotation (Euler degrees) and a parent.
  static GameObject* Instantiate(World& world, std::string_view templateName, Vec3 position, Vec3 rotation,
                                 GameObject* parent = nullptr);
  // A copy of an object built from a scene or template (built again from the same description).
  static GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 rotation,
                                 GameObject* parent = nullptr);
  // Templates are read once and kept.
  static std::shared_ptr<const JsonDocument> Template(std::string_view name);
  static void ClearTemplateCache();
};

}  // namespace engine
