#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "game/powerups/PowerUp.h"

class GameEventsManager;
class GuiManager;
class PandaBehaviour;
class Rock;
class RockFormation;
class RocksController;

namespace rocks_test {

// A component the object must have (a test fails with an exception when it has none).
template <class T>
T& ComponentOf(const engine::GameObject& object) {
  T* component = object.GetComponent<T>();
  if (!component) throw std::runtime_error("no such component on " + object.name());
  return *component;
}

// A power-up that is running (a trigger) or absorbs every hit (a shield), counting its actions.
class ProbePowerUp : public PowerUp {
 public:
  bool Action() override {
    ++actions;
    return true;
  }
  int actions = 0;
};

// The run's end heard like the other managers: counted.
class EndCounter;

// The game's rock field (assets/templates/RockField.json with the rock templates) in a small world: the
// event bus, a screen manager showing "Gameplay" (so the goal scores), and optionally a panda near y = -3.
// Runs at a physics step of 1/60 s, one step a frame, with the trace collected. Puts back the process-wide
// state it touches (run flags, clocks, time scale, score, random source, assets folder, trace, log).
class RockFieldScene {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr float kPandaY = -3.0f;

  RockFieldScene();
  ~RockFieldScene();
  RockFieldScene(const RockFieldScene&) = delete;
  RockFieldScene& operator=(const RockFieldScene&) = delete;

  void Frame();
  void Frames(int count);
  void RunSeconds(float seconds);
  // The bus's run start, then the field's start (the player's first tap).
  void StartRun();

  // A panda at (x, kPandaY): a kinematic body and a circle collider of radius 0.3 at each offset.
  PandaBehaviour& AddPanda(float x, std::vector<engine::Vec2> colliderOffsets = {{0, 0.45f}});
  // A rock of the kind from the field's pool, set on the field at the run's fall speed.
  Rock& PlaceRock(int kind, engine::Vec2 at);

  // Trace lines of one event, parsed; and one field of each as text.
  std::vector<std::string> Trace(const std::string& event, const char* key) const;
  int TraceCount(const std::string& event) const;
  int EndsHeard() const;
  const std::vector<std::string>& errors() const { return errors_; }

  engine::World world;
  GameEventsManager* bus = nullptr;
  GuiManager* gui = nullptr;
  RocksController* field = nullptr;
  engine::GameObject* goal = nullptr;
  PandaBehaviour* panda = nullptr;

 private:
  std::filesystem::path assets_;
  engine::Log::Sink previousLog_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
  EndCounter* ends_ = nullptr;
};

}  // namespace rocks_test
