#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

// State of one scene or template load: where relative references start and the references that
// resolve once every object exists.
class LoadContext {
 public:
  LoadContext(World& world, std::string origin) : world_(world), origin_(std::move(origin)) {}

  World& world() const { return world_; }
  // "Root/Child" from a root of the world, or "./Child" from the root of the template being built.
  GameObject* ResolveObject(std::string_view path) const;
  void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }
  // The resolve runs later with the template root of now, so "./" keeps meaning this template.
  void Defer(std::function<void()> resolve);
  void ResolveDeferred();
  // Where this load came from, for log lines ("scene game", "template Rock").
  const std::string& origin() const { return origin_; }
  void Warn(std::string_view message) const;

 private:
  World& world_;
  std::string origin_;
  GameObject* templateRoot_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace engine
