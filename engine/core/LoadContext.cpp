/*
 * Resolves object paths found while loading and holds back references until their targets exist.
 * Paths starting with "./" are looked up below the current template root, others in the world.
 */
#include "engine/core/LoadContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject* LoadContext::ResolveObject(std::string_view path) const {
  if (path == "." && templateRoot_) return templateRoot_;
  if (path.starts_with("./")) {
    if (!templateRoot_) return nullptr;
    Transform* t = templateRoot_->transform().Find(path.substr(2));
    return t ? &t->gameObject() : nullptr;
  }
  return world_.Find(path);
}

void LoadContext::Defer(std::function<void()> resolve) {
  // Remembers the root in force now, as another template may be current when the call runs.
  deferred_.push_back([this, root = templateRoot_, resolve = std::move(resolve)] {
    templateRoot_ = root;
    resolve();
  });
}

void LoadContext::ResolveDeferred() {
  GameObject* const current = templateRoot_;
  // Resolving may defer more (nothing does today), so take them in rounds.
  while (!deferred_.empty()) {
    // Swapped out first, so a callback that defers more doesn't grow the vector being looped over.
    std::vector<std::function<void()>> round;
    round.swap(deferred_);
    for (auto& resolve : round) resolve();
  }
  templateRoot_ = current;
}

void LoadContext::Warn(std::string_view message) const { Log::Warning(origin_ + ": " + std::string(message)); }

}  // namespace engine
