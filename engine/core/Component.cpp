/*
 * Gives a component its enable switch, calls by name, delayed calls and routines. Delayed calls
 * and routines are held by the world, and the methods here forward to it. The world is reached
 * through the owning object, which has to be set before these methods are used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The new flag is already stored, so a change made before creation or on an inactive object is
  // kept, but no hook runs here.
  if (!created_ || destroyed_ || !object_->activeInHierarchy()) return;
  if (enabled && !enabledNotified_) {
    // Set before the hook, so that a setEnabled(false) inside OnEnabled still delivers OnDisabled.
    enabledNotified_ = true;
    OnEnabled();
  } else if (!enabled && enabledNotified_) {
    enabledNotified_ = false;
    OnDisabled();
  }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

const MethodTable& Component::methods() const {
  // One empty table serves every component that does not override this, and it outlives the
  // returned reference.
  static const MethodTable empty;
  return empty;
}

bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
  const MethodTable::Fn* fn = methods().Find(name);
  if (!fn) return false;
  (*fn)(*this, arg);
  return true;
}

void Component::Invoke(std::string_view method, float delay) { world().delayedCalls().Add(*this, method, delay); }
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  world().delayedCalls().Add(*this, method, delay, rate);
}
void Component::CancelInvoke(std::string_view method) { world().delayedCalls().Cancel(*this, method); }
void Component::CancelInvoke() { world().delayedCalls().CancelAll(*this); }
bool Component::IsInvoking(std::string_view method) const { return world().delayedCalls().IsPending(*this, method); }
bool Component::IsInvoking() const { return world().delayedCalls().IsPending(*this); }

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  // The enabled flag is not checked, so a disabled component can still start routines. On refusal
  // the routine is dropped and the caller gets an empty handle.
  if (destroyed_ || !object_->activeInHierarchy()) {
    Log::Warning("routine not started: " + object_->name() + " is inactive");
    return {};
  }
  return world().routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopCoroutine(const RoutineHandle& handle) { world().routines().Stop(handle); }
void Component::StopCoroutine(std::string_view name) { world().routines().StopNamed(*this, name); }
void Component::StopAllCoroutines() { world().routines().StopAll(*this); }

}  // namespace engine
