#include "engine/ui/CanvasInput.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerTarget.h"

namespace engine {
namespace {

// A pointer target that may have gone: resolved through the registry of live targets.
struct TargetRef {
  PointerTarget* target = nullptr;
  std::uint64_t serial = 0;
};

struct Finger {
  int id = 0;
  TargetRef press;
  TargetRef drag;
  Vec2 pressPosition;
  Vec2 last;
  bool inside = true;
  bool eligibleForClick = false;
  bool dragging = false;
  bool finished = false;  // ended or cancelled this frame; dropped at the next
};

struct State {
  std::unordered_map<const PointerTarget*, std::uint64_t> live;
  std::vector<Finger> fingers;
  const World* world = nullptr;
  std::int64_t frame = -1;
  std::uint64_t resets = 0;
};
// Never destroyed: targets may still untrack themselves while statics are torn down.
State& S() {
  static State* state = new State;
  return *state;
}

TargetRef Ref(PointerTarget* target) { return target ? TargetRef{target, target->serial()} : TargetRef{}; }

PointerTarget* Resolve(const TargetRef& ref) {
  if (!ref.target) return nullptr;
  const auto& live = S().live;
  auto it = live.find(ref.target);
  if (it == live.end() || it->second != ref.serial) return nullptr;
  if (ref.target->isDestroyed() || !ref.target->isActiveAndEnabled()) return nullptr;
  return ref.target;
}

enum class Role { Press, Drag };

PointerTarget* HandlerAbove(const Graphic* hit, Role role) {
  if (!hit) return nullptr;
  for (const Transform* t = &hit->transform(); t; t = t->parent())
    for (PointerTarget* p : t->gameObject().GetComponents<PointerTarget>())
      if (p->isActiveAndEnabled() && (role == Role::Press ? p->HandlesPress() : p->HandlesDrag())) return p;
  return nullptr;
}

Finger NewFinger(int id) {
  Finger f;
  f.id = id;
  return f;
}

PointerEvent EventFor(const Finger& f, Vec2 position, Vec2 delta) { return {f.id, position, f.pressPosition, delta}; }

// False when the touch is not on the canvas.
bool Begin(World& world, Finger& f, Vec2 position) {
  const Graphic* hit = CanvasInput::Raycast(world, position);
  if (!hit) return false;
  f.press = Ref(HandlerAbove(hit, Role::Press));
  f.drag = Ref(HandlerAbove(hit, Role::Drag));
  f.pressPosition = f.last = position;
  const PointerEvent event = EventFor(f, position, {0, 0});
  if (PointerTarget* press = Resolve(f.press)) {
    f.eligibleForClick = true;
    press->OnPointerDown(event);
  }
  if (PointerTarget* drag = Resolve(f.drag); drag && !drag->UsesDragThreshold()) {
    f.dragging = true;
    drag->OnBeginDrag(event);
  }
  return true;
}

void Move(World& world, Finger& f, Vec2 position) {
  if (position == f.last) return;
  const PointerEvent event = EventFor(f, position, position - f.last);
  f.last = position;
  if (PointerTarget* press = Resolve(f.press)) {
    const bool inside = HandlerAbove(CanvasInput::Raycast(world, position), Role::Press) == press;
    if (inside != f.inside) {
      f.inside = inside;
      press->OnPointerInside(inside);
    }
  }
  PointerTarget* drag = Resolve(f.drag);
  if (!drag) return;
  if (!f.dragging && (position - f.pressPosition).Length() >= CanvasInput::kDragThreshold) {
    f.dragging = true;
    drag->OnBeginDrag(event);
    if (PointerTarget* press = Resolve(f.press); press && press != drag) {
      press->OnPointerUp(event);
      f.press = {};
      f.eligibleForClick = false;
    }
  }
  if (f.dragging)
    if (PointerTarget* d = Resolve(f.drag)) d->OnDrag(event);
}

void Finish(World* world, Finger& f, Vec2 position) {
  const PointerEvent event = EventFor(f, position, {0, 0});
  if (PointerTarget* press = Resolve(f.press)) {
    press->OnPointerUp(event);
    const bool overPressed =
        world && HandlerAbove(CanvasInput::Raycast(*world, position), Role::Press) == Resolve(f.press);
    if (f.eligibleForClick && overPressed)
      if (PointerTarget* p = Resolve(f.press)) p->OnPointerClick(event);
  }
  if (f.dragging)
    if (PointerTarget* drag = Resolve(f.drag)) drag->OnEndDrag(event);
  f.finished = true;
}

void Cancel(Finger& f) { Finish(nullptr, f, f.last); }

Finger* FindFinger(int id) {
  auto& fingers = S().fingers;
  auto it = std::find_if(fingers.begin(), fingers.end(), [id](const Finger& f) { return f.id == id; });
  return it == fingers.end() ? nullptr : &*it;
}

void Store(const Finger& f) {
  if (Finger* existing = FindFinger(f.id))
    *existing = f;
  else
    S().fingers.push_back(f);
}

}  // namespace

void CanvasInput::ProcessFrame(World& world) {
  const State& s = S();
  if (s.world == &world && s.frame == Time::frameCount()) return;
  Process(world, Input::touches(), Input::screenSize());
}

void CanvasInput::Process(World& world, const std::vector<Touch>& touches, Vec2 screenSize) {
  State& s = S();
  s.world = &world;
  s.frame = Time::frameCount();
  const std::uint64_t resets = s.resets;
  for (Canvas* canvas : Canvas::RootCanvases(world)) canvas->setScreenSize(screenSize);
  std::erase_if(s.fingers, [](const Finger& f) { return f.finished; });

  // Widgets run inside these calls and may do anything, so each finger is worked on as a copy and stored back
  // unless the state was reset meanwhile.
  std::vector<int> present;
  for (const Touch& touch : touches) {
    if (s.resets != resets) return;
    present.push_back(touch.fingerId);
    const Finger* known = FindFinger(touch.fingerId);
    if (known && known->finished && touch.phase != TouchPhase::Began) continue;
    Finger f = known ? *known : NewFinger(touch.fingerId);
    switch (touch.phase) {
      case TouchPhase::Began:
        if (known && !known->finished) Cancel(f);
        if (s.resets != resets) return;
        std::erase_if(s.fingers, [&](const Finger& g) { return g.id == touch.fingerId; });
        f = NewFinger(touch.fingerId);
        // Only touches that begin on the canvas are followed.
        if (!Begin(world, f, touch.position)) continue;
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (!known) continue;
        Move(world, f, touch.position);
        break;
      case TouchPhase::Ended:
        if (!known) continue;
        Move(world, f, touch.position);
        Finish(&world, f, touch.position);
        break;
      case TouchPhase::Canceled:
        if (!known) continue;
        Cancel(f);
        break;
    }
    if (s.resets != resets) return;
    Store(f);
  }
  std::vector<int> vanished;
  for (const Finger& f : s.fingers)
    if (!f.finished && std::find(present.begin(), present.end(), f.id) == present.end()) vanished.push_back(f.id);
  for (int id : vanished) {
    if (s.resets != resets) return;
    const Finger* known = FindFinger(id);
    if (!known) continue;
    Finger f = *known;
    Cancel(f);
    if (s.resets != resets) return;
    Store(f);
  }
}

bool CanvasInput::OwnsTouch(World& world, int fingerId) {
  ProcessFrame(world);
  return FindFinger(fingerId) != nullptr;
}

Graphic* CanvasInput::Raycast(World& world, Vec2 screenPoint) {
  const auto canvases = Canvas::RootCanvases(world);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Graphic* hit = nullptr;
    VisitGraphics(**it, [&](Graphic& graphic, const LayoutBox& box, const ScreenRect* clip) {
      if (!graphic.raycastTarget || !box.screenRect().Contains(screenPoint)) return;
      if (clip && !clip->Contains(screenPoint)) return;
      hit = &graphic;  // drawn later, so on top
    });
    if (hit) return hit;
  }
  return nullptr;
}

void CanvasInput::Reset() {
  State& s = S();
  s.fingers.clear();
  s.world = nullptr;
  s.frame = -1;
  ++s.resets;
}

void CanvasInput::Track(PointerTarget& target) { S().live[&target] = target.serial(); }

void CanvasInput::Untrack(PointerTarget& target) { S().live.erase(&target); }

}  // namespace engine
