/*
 * Plays the tweens added to one world and removes them once they end. The list shares ownership of
 * each node, and killing only sets a flag; nodes leave the list in the sweep that closes Update.
 * Indexes therefore stay valid while onComplete callbacks add or kill tweens in the middle of a
 * loop.
 */
#include "engine/fx/TweenManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/fx/TweenNode.h"

namespace engine {

TweenManager::TweenManager(World&) {}

TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenNode> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta) {
  const std::int64_t frame = Time::frameCount();
  // By index: callbacks may add tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    // The copied pointer keeps the node alive and usable even if a callback's Add reallocates the
    // vector.
    const std::shared_ptr<TweenNode> tween = tweens_[i];
    if (tween->killed || tween->parent) continue;
    if (!tween->Alive()) {
      tween->killed = true;
      continue;
    }
    if (tween->paused || tween->createdFrame() == frame) continue;
    tween->Advance(tween->unscaled ? Time::unscaledDeltaTime() : scaledDelta);
    // A callback run inside Advance may have killed this tween, in which case its completion is
    // not reported.
    if (tween->complete() && !tween->killed) {
      tween->NotifyComplete();
      tween->killed = true;
    }
  }
  std::erase_if(tweens_, [](const std::shared_ptr<TweenNode>& t) { return t->killed || t->parent; });
}

int TweenManager::KillTweensOf(const GameObject& object, bool complete) {
  int killed = 0;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    const std::shared_ptr<TweenNode> tween = tweens_[i];
    if (tween->killed || tween->parent || tween->targetObject() != &object) continue;
    if (complete) tween->Complete();
    tween->killed = true;
    ++killed;
  }
  return killed;
}

int TweenManager::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed && !t->parent; }));
}

}  // namespace engine
