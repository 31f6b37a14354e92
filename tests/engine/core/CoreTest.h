#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 30.0f;

// What happened, in order, across every component of a test ("early.create", "r 1 @2").
class Journal {
 public:
  static void Add(std::string entry);
  static void Clear();
  static const std::vector<std::string>& entries();
  // Labels of the entries for one hook, in order: Only("first") -> {"early", "late"}.
  static std::vector<std::string> Only(std::string_view hook);
  static int Count(std::string_view entry);
  // Position of the first entry equal to entry, or -1.
  static int IndexOf(std::string_view entry);
};

// Writes each hook it receives to the journal as "<label>.<hook>"; callable by name: "Ping".
class Probe : public Component {
 public:
  Probe() = default;
  explicit Probe(std::string name) : label(std::move(name)) {}

  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnAfterFrame() override { Note("after"); }
  void OnPhysicsStep(float dt) override;
  void OnDestroyed() override { Note("destroyed"); }
  void Ping() { Note("Ping"); }
  const MethodTable& methods() const override;

  std::string label = "probe";
  float lastStep = 0;

 private:
  void Note(std::string_view hook) const;
};

// Adds a probe under a type name (execution order is set per type name).
Probe& AddProbe(GameObject& object, std::string label, std::string typeName = "Probe");
// "frame 3": the current frame number, for routine notes.
std::string FrameTag();

std::shared_ptr<const JsonDocument> ParseDocument(std::string_view text);

// Collects log lines while it lives and restores the previous sink afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  Log::Sink previous_;
};

// Resets every process-wide engine state a test can touch and gives it a current world.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Frames(int count, float dt = kFrame);

  World world;
};

}  // namespace engine::test
