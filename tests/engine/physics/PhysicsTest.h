#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BodyType2D.h"
#include "engine/physics/Contact2D.h"

namespace engine {
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::test {

constexpr float kStep = 1.0f / 60.0f;

// The object's component of type T; the test stops when there is none.
template <class T>
T& Must(const GameObject& object) {
  T* t = object.GetComponent<T>();
  if (!t) std::abort();
  return *t;
}

// Test case names from the table's name column.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// One contact as a component heard it.
struct HeardContact {
  std::string hook;   // "TriggerEnter", "TriggerExit", "CollisionEnter", "CollisionExit"
  std::string other;  // the other collider's object
  bool isTrigger = false;
  int pointCount = 0;
  Vec2 point{};
  Vec2 normal{};
};

// Writes down every contact its object hears; an optional action runs on each enter.
class ContactLog : public Component {
 public:
  void OnTriggerEnter(const Contact2D& c) override { Note("TriggerEnter", c); }
  void OnTriggerExit(const Contact2D& c) override { Note("TriggerExit", c); }
  void OnCollisionEnter(const Contact2D& c) override { Note("CollisionEnter", c); }
  void OnCollisionExit(const Contact2D& c) override { Note("CollisionExit", c); }

  int Count(const std::string& hook) const;
  std::vector<std::string> hooks() const;

  std::vector<HeardContact> heard;
  std::function<void(const Contact2D&)> onEnter;

 private:
  void Note(const char* hook, const Contact2D& c);
};

// A small world driven one fixed step per frame, with gravity, layers and time reset around each test.
class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Steps(int count);

  // An object at position with an optional body and a box collider of size (1, 1) and a contact log.
  GameObject& Box(const std::string& name, Vec2 position, std::optional<BodyType2D> body, bool trigger = false);
  Rigidbody2D& BodyOf(GameObject& object);
  BoxCollider2D& ColliderOf(GameObject& object);
  ContactLog& LogOf(GameObject& object);

  World world;
};

// Collects log lines while it lives.
class LogLines {
 public:
  LogLines();
  ~LogLines();
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

}  // namespace engine::test
