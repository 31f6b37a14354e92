#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {

// Engine systems that run inside the frame at a fixed place (physics, animators, tweens, ...).
enum class FramePhase {
  PhysicsStep,   // once per fixed step, after every component's OnPhysicsStep; gets the step
  AfterPhysics,  // once per fixed step, after PhysicsStep (contact delivery)
  Animate,       // once per frame after routines and delayed calls
};

// Owns every object and runs the frame. One frame (World::Step), in this order:
//   1. clocks advance (scaled and unscaled);
//   2. fixed steps due this frame (none while the time scale is 0): each enabled component's
//      OnPhysicsStep in execution order, then the PhysicsStep and AfterPhysics systems;
//   3. OnFirstFrame of components not started yet, then OnFrame, both in execution order;
//   4. routines resumed, then delayed calls due;
//   5. Animate systems;
//   6. OnAfterFrame in execution order, then deferred destruction, then a pending scene change.
// Drawing and input happen outside, in the back end. Execution order: a number per component type
// (lower first, default 0), then the order in which components were made.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World* Current() { return current_; }
  void MakeCurrent() { current_ = this; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // By "Root/Child" path from a root object, inactive ones included.
  GameObject* Find(std::string_view path) const;
  std::vector<GameObject*> roots() const;
  // Deferred to the end of the frame; children go too.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  // The object (a root) survives scene changes.
  void DontDestroyOnLoad(GameObject& object);

  void SetExecutionOrder(const std::string& typeName, int order) { executionOrders_[typeName] = order; }
  int ExecutionOrderOf(const std::string& typeName) const;
  std::string TypeNameOf(const Component& component) const;

  // While a batch is open, components are registered but not created; closing it creates every
  // component of an active object in execution order (scene loading).
  void BeginBatch();
  void EndBatch();
  // The scene that new objects belong to.
  void SetCurrentSceneId(int id) { currentSceneId_ = id; }
  int currentSceneId() const { return currentSceneId_; }
  // Destroys now every root object of that scene.
  void UnloadScene(int sceneId);

  void Step(float unscaledDelta);
  int AddSystem(FramePhase phase, std::function<void(float)> system);
  void RemoveSystem(int id);
  // Runs after this frame's destruction (scene switches).
  void AtEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

  void BroadcastAppPause(bool paused);
  void BroadcastAppQuit();

  DelayedCalls& delayedCalls() { return delayedCalls_; }
  RoutineRunner& routines() { return routines_; }
  // Components in execution order (for engine systems that visit them).
  const std::vector<Component*>& orderedComponents();
  size_t objectCount() const { return objects_.size(); }

 private:
  friend class GameObject;

  static bool ExecutesBefore(const Component* a, const Component* b);
  void OnComponentAdded(Component& component);
  void OnActivationChanged(GameObject& object, bool wasActiveInHierarchy);
  void OnParentChanged(GameObject& object);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void Create(Component& component);
  void MergePending();
  void RunFixedSteps();
  void RunSystems(FramePhase phase, float dt);
  void SweepDestroyed();
  void DestroyNow(GameObject& object);
  void End(Component& component);
  void NotifyDisabled(Component& component);

  static World* current_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> ordered_;
  std::vector<Component*> pending_;
  std::vector<Component*> batch_;
  int batchDepth_ = 0;
  std::map<std::string, int, std::less<>> executionOrders_;
  std::uint64_t nextSequence_ = 0;
  int currentSceneId_ = 1;
  DelayedCalls delayedCalls_;
  RoutineRunner routines_;
  double fixedAccumulator_ = 0;
  struct System {
    int id;
    FramePhase phase;
    std::function<void(float)> run;
  };
  std::vector<System> systems_;
  int nextSystemId_ = 1;
  std::vector<GameObject*> toDestroy_;
  std::vector<Component*> componentsToDestroy_;
  std::vector<std::function<void()>> endOfFrame_;
  bool orderedDirty_ = false;
  // While the frame or a broadcast walks ordered_, destruction marks but does not erase.
  int walking_ = 0;
};

}  // namespace engine
