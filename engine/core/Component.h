#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Contact2D;

// Base of everything attached to a scene object. The world calls the hooks below in a fixed order
// (see World::Step). A component whose per-frame work is switched off (enabled = false) gets no
// OnFrame/OnAfterFrame/OnPhysicsStep, but still receives contacts, calls by name, delayed calls and
// its routines.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  World& world() const;
  // The registered type name ("SpriteRenderer").
  const std::string& typeName() const { return typeName_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  // Life cycle. OnCreate runs once, when the object is first active (all components of a loaded scene
  // are created before any OnFirstFrame). OnFirstFrame runs once, before the first frame the component
  // is enabled and active.
  virtual void OnCreate() {}
  virtual void OnEnabled() {}
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnAfterFrame() {}
  virtual void OnPhysicsStep(float /*dt*/) {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}
  virtual void OnTriggerEnter(const Contact2D& /*contact*/) {}
  virtual void OnTriggerExit(const Contact2D& /*contact*/) {}
  virtual void OnCollisionEnter(const Contact2D& /*contact*/) {}
  virtual void OnCollisionExit(const Contact2D& /*contact*/) {}

  // Methods callable by name (delayed calls, animation events).
  virtual const MethodTable& methods() const;
  // Calls a method of this component by name; false (and nothing happens) when it has none.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});

  // Delayed calls on scaled game time: they wait while the time scale is 0.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Routines hosted on this component. The first segment runs inside the call. They stop when the
  // object is deactivated or destroyed, not when the component is disabled.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

 private:
  friend class GameObject;
  friend class World;

  GameObject* object_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnabled delivered and OnDisabled not yet
  bool destroyed_ = false;
  int executionOrder_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace engine
