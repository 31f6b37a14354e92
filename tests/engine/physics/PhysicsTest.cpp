/*
 * Builds and drives the small worlds of the physics tests. SetUp brings the process-wide time,
 * gravity and layers to known values and makes the test's world current; Box then adds objects,
 * Steps moves the world on, and each object's ContactLog keeps what it heard for the test to read.
 */
#include "tests/engine/physics/PhysicsTest.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine::test {

int ContactLog::Count(const std::string& hook) const {
  return static_cast<int>(
      std::count_if(heard.begin(), heard.end(), [&](const HeardContact& h) { return h.hook == hook; }));
}

std::vector<std::string> ContactLog::hooks() const {
  std::vector<std::string> out;
  for (const HeardContact& h : heard) out.push_back(h.hook + " " + h.other);
  return out;
}

void ContactLog::Note(const char* hook, const Contact2D& c) {
  // Copies the contact into plain values, the other object's name included, so the log stays
  // readable after that object is destroyed.
  HeardContact h{hook, c.otherObject->name(), c.isTrigger, c.pointCount, c.points[0], c.normal};
  heard.push_back(h);
  // Runs after the contact is stored, so an action that reads the log finds it there.
  if (onEnter && std::string_view(hook).ends_with("Enter")) onEnter(c);
}

void PhysicsTest::SetUp() {
  Time::Reset();
  // Must match the step that Steps passes to world.Step, or a frame would no longer hold exactly
  // one fixed step.
  Time::setFixedDeltaTime(kStep);
  Physics2D::setGravity({0, -9.81f});
  Physics2D::ResetLayerCollisions();
  world.MakeCurrent();
}

void PhysicsTest::TearDown() {
  Physics2D::ResetLayerCollisions();
  Physics2D::setGravity({0, -9.81f});
  Time::Reset();
}

void PhysicsTest::Steps(int count) {
  for (int i = 0; i < count; ++i) world.Step(kStep);
}

GameObject& PhysicsTest::Box(const std::string& name, Vec2 position, std::optional<BodyType2D> body, bool trigger) {
  GameObject& o = world.CreateObject(name);
  o.transform().setPosition({position.x, position.y, 0});
  if (body) {
    auto& rb = o.AddComponent<Rigidbody2D>();
    rb.setBodyType(*body);
    // Keeps dynamic boxes from falling, so they stay where a test puts them.
    rb.setGravityScale(0);
  }
  o.AddComponent<BoxCollider2D>().isTrigger = trigger;
  o.AddComponent<ContactLog>();
  return o;
}

Rigidbody2D& PhysicsTest::BodyOf(GameObject& object) { return Must<Rigidbody2D>(object); }
BoxCollider2D& PhysicsTest::ColliderOf(GameObject& object) { return Must<BoxCollider2D>(object); }
ContactLog& PhysicsTest::LogOf(GameObject& object) { return Must<ContactLog>(object); }

LogLines::LogLines() {
  // The sink holds this object's address, which is why LogLines can't be copied.
  previous_ = Log::SetSink([this](LogLevel, std::string_view message) { lines_.emplace_back(message); });
}

LogLines::~LogLines() { Log::SetSink(std::move(previous_)); }

bool LogLines::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine::test
