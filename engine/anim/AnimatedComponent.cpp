/*
 * Enrols a component with its world's AnimationSystem from creation to destruction. Tick chooses
 * the clock and calls the subclass's Advance, and SendEvents passes the clip events that fell due
 * to the object's components.
 */
#include "engine/anim/AnimatedComponent.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void AnimatedComponent::OnCreate() {
  system_ = &AnimationSystem::Of(world());
  system_->Add(*this);
}

void AnimatedComponent::OnDestroyed() {
  if (system_) system_->Remove(*this);
  system_ = nullptr;
}

void AnimatedComponent::Tick(float scaledDelta) {
  if (isDestroyed() || !isActiveAndEnabled()) return;
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : scaledDelta);
}

void AnimatedComponent::SendEvents(std::vector<AnimationEvent>& events) {
  if (events.empty()) return;
  // A handler may play, stop or even advance this component: work on our own copy.
  std::vector<AnimationEvent> due;
  // The swap empties the caller's list before any handler runs, so events added meanwhile go there
  // and not into the list being walked.
  due.swap(events);
  for (const AnimationEvent& e : due) {
    // A handler may destroy this component; the events still left are then dropped.
    if (isDestroyed()) break;
    if (gameObject().SendMessage(e.function, e.argument) == 0)
      WarnOnce("event " + e.function,
               Describe() + ": no component of the object has the event method \"" + e.function + "\"");
  }
}

void AnimatedComponent::WarnOnce(std::string_view key, const std::string& message) {
  if (warned_.find(key) != warned_.end()) return;
  warned_.emplace(key);
  Log::Warning(message);
}

std::string AnimatedComponent::Describe() const { return typeName() + " on " + gameObject().path(); }

}  // namespace engine
