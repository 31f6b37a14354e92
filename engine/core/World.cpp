/*
 * Owns the objects of a running game and drives their components through creation, frames and
 * destruction. New components wait in a pending list and are merged into one list sorted by
 * execution order, which Step walks for the fixed steps, first frames, frames and after-frame
 * calls. Destruction has two stages: the last callbacks run and flags are set, then a sweep drops
 * the pointers and frees the memory. The sweep is held back while a walk is in progress, since it
 * would shift the list and free components still in use.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

World* World::current_ = nullptr;

namespace {
// Depth first over an object and its descendants.
template <class Fn>
void VisitTree(GameObject& object, Fn&& fn) {
  fn(object);
  // Copy: a callback may re-parent children.
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) VisitTree(child->gameObject(), fn);
}

}  // namespace

// Execution order: the type's number, then creation order.
bool World::ExecutesBefore(const Component* a, const Component* b) {
  return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                  : a->sequence_ < b->sequence_;
}

World::World() {
  // The first world becomes current by itself; a later one does so through MakeCurrent, which Step
  // calls.
  if (!current_) current_ = this;
}

World::~World() {
  // Tear down with the usual callbacks so statics published by components are cleared.
  batchDepth_ = 0;
  std::vector<GameObject*> roots = this->roots();
  for (GameObject* root : roots) DestroyNow(*root);
  objects_.clear();
  if (current_ == this) current_ = nullptr;
}

// Links the parent directly, so the new object's local pose is left as it is. The returned
// reference survives growth of the list, because the list holds pointers.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.sceneId_ = currentSceneId_;
  if (parent) {
    object.transform_.parent_ = &parent->transform_;
    parent->transform_.children_.push_back(&object.transform_);
    object.sceneId_ = parent->sceneId_;
  }
  return object;
}

GameObject* World::Find(std::string_view path) const {
  while (path.starts_with('/')) path.remove_prefix(1);
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->transform_.parent() || o->name_ != rootName) continue;
    if (rest.empty()) return o.get();
    // When the rest of the path is absent under this root, the search goes on to other roots of
    // the same name.
    if (Transform* t = o->transform_.Find(rest)) return &t->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> World::roots() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->transform_.parent() && !o->destroyed_) out.push_back(o.get());
  return out;
}

int World::ExecutionOrderOf(const std::string& typeName) const {
  auto it = executionOrders_.find(typeName);
  return it == executionOrders_.end() ? 0 : it->second;
}

std::string World::TypeNameOf(const Component& component) const { return ComponentRegistry::NameOf(typeid(component)); }

void World::OnComponentAdded(Component& component) {
  // The order number is looked up when the component is added, so it must be registered by then; a
  // type without one gets 0.
  component.executionOrder_ = ExecutionOrderOf(component.typeName_);
  component.sequence_ = nextSequence_++;
  pending_.push_back(&component);
  if (batchDepth_ > 0) {
    batch_.push_back(&component);
    return;
  }
  // On an inactive object, OnCreate waits until Activate reaches it.
  if (component.gameObject().activeInHierarchy()) Create(component);
}

// Can be called repeatedly: OnCreate runs once, and OnEnabled once until NotifyDisabled clears its
// flag. Both flags are set before their callbacks, so a nested call does not repeat them.
void World::Create(Component& c) {
  if (!c.created_) {
    c.created_ = true;
    c.OnCreate();
  }
  // Checked after OnCreate, which may itself have disabled or destroyed the component.
  if (c.enabled_ && !c.enabledNotified_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
    c.enabledNotified_ = true;
    c.OnEnabled();
  }
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  // Only the outermost end of nested batches does the work; an end without a begin is ignored.
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<Component*> batch;
  // Emptied first, so a batch opened by one of the callbacks below collects into a fresh list.
  batch.swap(batch_);
  std::stable_sort(batch.begin(), batch.end(), ExecutesBefore);
  for (Component* c : batch)
    if (!c->destroyed_ && c->gameObject().activeInHierarchy()) Create(*c);
}

void World::OnActivationChanged(GameObject& object, bool wasActiveInHierarchy) {
  const bool now = object.activeInHierarchy();
  // Inside a batch nothing is called; EndBatch looks at the activation that holds by then.
  if (now == wasActiveInHierarchy || batchDepth_ > 0) return;
  if (now)
    Activate(object);
  else
    Deactivate(object);
}

void World::OnParentChanged(GameObject& object) {
  // An object that becomes a root keeps the scene id it had.
  if (object.transform_.parent()) object.sceneId_ = object.transform_.parent()->gameObject().sceneId_;
}

void World::Activate(GameObject& object) {
  VisitTree(object, [this](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    // Walked by index because OnCreate may add components to this object and move the vector.
    for (size_t i = 0; i < o.components_.size(); ++i) Create(*o.components_[i]);
  });
}

void World::Deactivate(GameObject& object) {
  VisitTree(object, [this](GameObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // Routines end with deactivation, while delayed calls are cancelled in End.
      routines_.StopAll(c);
      NotifyDisabled(c);
    }
  });
}

void World::MergePending() {
  if (pending_.empty()) return;
  for (Component* c : pending_) {
    // A component of order -10 lands before those of order 0; among equal orders the later
    // sequence number goes last.
    auto pos = std::upper_bound(ordered_.begin(), ordered_.end(), c, ExecutesBefore);
    ordered_.insert(pos, c);
  }
  pending_.clear();
}

const std::vector<Component*>& World::orderedComponents() {
  MergePending();
  return ordered_;
}

void World::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  // Only queued here, and once; the callbacks run in the next sweep.
  if (std::find(toDestroy_.begin(), toDestroy_.end(), &object) == toDestroy_.end()) toDestroy_.push_back(&object);
}

void World::Destroy(Component& component) {
  if (std::find(componentsToDestroy_.begin(), componentsToDestroy_.end(), &component) == componentsToDestroy_.end())
    componentsToDestroy_.push_back(&component);
}

void World::DestroyImmediate(GameObject& object) {
  DestroyNow(object);
  orderedDirty_ = true;
  // During a walk the callbacks have already run, but the memory stays until a later sweep.
  if (walking_ == 0) SweepDestroyed();
}

void World::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform_.root().gameObject();
  // Survival is decided by the root, so the whole tree is marked, even when a child was passed in.
  VisitTree(root, [](GameObject& o) { o.sceneId_ = 0; });
}

void World::UnloadScene(int sceneId) {
  // Only roots are compared; children go with their root whatever id they carry.
  for (GameObject* root : roots())
    if (root->sceneId_ == sceneId) DestroyNow(*root);
  if (walking_ == 0) SweepDestroyed();
}

void World::NotifyDisabled(Component& c) {
  if (!c.enabledNotified_) return;
  c.enabledNotified_ = false;
  c.OnDisabled();
}

// A component's last calls: its routines and delayed calls stop, then OnDisabled and OnDestroyed.
void World::End(Component& c) {
  if (c.destroyed_) return;
  routines_.StopAll(c);
  delayedCalls_.CancelAll(c);
  NotifyDisabled(c);
  // Set after OnDisabled and before OnDestroyed, so ending the component again from OnDestroyed
  // does nothing. A component that was never created gets no OnDestroyed.
  c.destroyed_ = true;
  if (c.created_) c.OnDestroyed();
}

void World::DestroyNow(GameObject& object) {
  if (object.destroyed_) return;
  VisitTree(object, [this](GameObject& o) {
    // Marked before the callbacks, so destroying this object again from one of them returns at
    // once.
    o.destroyed_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      End(*o.components_[i]);
    }
  });
  if (Transform* parent = object.transform_.parent()) {
    // Unlinked after the walk, so the callbacks can still reach the parent.
    std::erase(parent->children_, &object.transform_);
    object.transform_.parent_ = nullptr;
  }
  orderedDirty_ = true;
}

void World::SweepDestroyed() {
  for (Component* c : componentsToDestroy_) {
    if (c->destroyed_) continue;
    End(*c);
    orderedDirty_ = true;
  }
  componentsToDestroy_.clear();
  std::vector<GameObject*> doomed;
  // Objects queued by the callbacks below go into the emptied list and wait for the next sweep.
  doomed.swap(toDestroy_);
  for (GameObject* o : doomed) DestroyNow(*o);
  if (!orderedDirty_) return;
  orderedDirty_ = false;
  auto gone = [](const Component* c) { return c->destroyed_; };
  // The plain pointers must go before the owning ones are released, as the test reads the
  // component itself.
  std::erase_if(ordered_, gone);
  std::erase_if(pending_, gone);
  std::erase_if(batch_, gone);
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return c->destroyed_; });
  }
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; });
}

int World::AddSystem(FramePhase phase, std::function<void(float)> system) {
  systems_.push_back({nextSystemId_, phase, std::move(system)});
  return nextSystemId_++;
}

void World::RemoveSystem(int id) {
  std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void World::RunSystems(FramePhase phase, float dt) {
  // A system may add another (the first particle system made in a frame does), which can move the
  // list: each runs from a copy of its function.
  for (size_t i = 0; i < systems_.size(); ++i) {
    if (systems_[i].phase != phase) continue;
    const std::function<void(float)> run = systems_[i].run;
    run(dt);
  }
}

void World::RunFixedSteps() {
  constexpr int kMaxStepsPerFrame = 8;
  const float step = Time::fixedDeltaTime();
  if (step <= 0) return;
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  // A frame of 0.05 s at 1/60 s runs three steps. The small tolerance keeps rounding from pushing
  // the last one into the next frame.
  while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    MergePending();
    const size_t count = ordered_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = ordered_[i];
      // Components join the physics steps only after their OnFirstFrame, so not in the frame that
      // starts them.
      if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->OnPhysicsStep(step);
    }
    RunSystems(FramePhase::PhysicsStep, step);
    RunSystems(FramePhase::AfterPhysics, step);
  }
  // At the limit the remaining time is dropped, so a slow frame leaves no backlog: 0.2 s needs 12
  // steps, runs 8 and forgets the other 4.
  if (steps == kMaxStepsPerFrame) fixedAccumulator_ = 0;
}

void World::Step(float unscaledDelta) {
  MakeCurrent();
  Time::BeginFrame(unscaledDelta);
  // From here until the decrement, DestroyImmediate leaves the memory in place.
  ++walking_;
  RunFixedSteps();

  MergePending();
  // First frames, then frames; a component started here gets its first OnFrame in the same frame.
  for (size_t i = 0; i < ordered_.size(); ++i) {
    Component* c = ordered_[i];
    if (c->destroyed_ || c->started_ || !c->created_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnFirstFrame();
  }
  {
    const size_t count = ordered_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = ordered_[i];
      if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->OnFrame();
    }
  }

  routines_.ResumeDue();
  // Due times follow scaled time, which stands still at time scale 0.
  delayedCalls_.RunDue(Time::time());
  RunSystems(FramePhase::Animate, Time::deltaTime());

  {
    const size_t count = ordered_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = ordered_[i];
      if (!c->destroyed_ && c->started_ && c->isActiveAndEnabled()) c->OnAfterFrame();
    }
  }
  --walking_;
  SweepDestroyed();
  std::vector<std::function<void()>> actions;
  // Run after the sweep with no walk active, so a scene switch here can free objects at once. An
  // action queued by another waits for the next frame.
  actions.swap(endOfFrame_);
  for (auto& action : actions) action();
}

void World::BroadcastAppPause(bool paused) {
  MergePending();
  // The copy keeps the walk steady if a callback causes a merge. Disabled components are told too,
  // provided they were created and their object is active.
  const std::vector<Component*> snapshot = ordered_;
  ++walking_;
  for (Component* c : snapshot)
    if (!c->destroyed_ && c->created_ && c->gameObject().activeInHierarchy()) c->OnAppPause(paused);
  --walking_;
}

void World::BroadcastAppQuit() {
  MergePending();
  const std::vector<Component*> snapshot = ordered_;
  ++walking_;
  for (Component* c : snapshot)
    if (!c->destroyed_ && c->created_ && c->gameObject().activeInHierarchy()) c->OnAppQuit();
  --walking_;
}

}  // namespace engine
