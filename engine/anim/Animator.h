#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/Pose.h"
#include "engine/anim/PoseWriter.h"
#include "engine/anim/StateMachineLayer.h"

namespace engine {

// Plays a controller's state machine on its object and the objects below it. The controller is
// assets/animations/<name>.controller.json, loaded on first need. Calls naming a parameter, state or
// layer that does not exist are logged and do nothing. Layer -1 in Play and CrossFade means the
// first layer that has the state.
class Animator : public AnimatedComponent {
 public:
  // Play's time for "keep going if it already plays, else from its start".
  static constexpr float kFromCurrent = -std::numeric_limits<float>::infinity();

  // Multiplies the time of every layer (0 stands still, 2 plays twice as fast).
  float speed = 1;

  // Uses the controller of that name from the next call on (states and parameters start over).
  void setController(std::string name);
  void setController(std::shared_ptr<const AnimatorController> controller);
  const std::string& controllerName() const { return controllerName_; }
  // The controller in use, loaded when needed; nullptr when there is none.
  const AnimatorController* controller();

  void SetFloat(std::string_view name, float value);
  void SetInt(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  // A trigger stays set until a transition consumes it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInt(std::string_view name);
  bool GetBool(std::string_view name);  // bools and triggers
  bool HasParameter(std::string_view name);

  // Switches at once to a state at a normalized time (0 its start, 0.5 halfway), ending any cross-fade.
  void Play(std::string_view state, int layer = -1, float normalizedTime = kFromCurrent);
  // Fades to a state over a fraction of the current state's length (10: ten of its lengths).
  void CrossFade(std::string_view state, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float normalizedOffset = 0);

  AnimatorStateInfo GetCurrentStateInfo(int layer = 0);
  // The state being faded in; an empty name when no cross-fade runs.
  AnimatorStateInfo GetNextStateInfo(int layer = 0);
  bool IsInTransition(int layer = 0);
  bool HasState(int layer, std::string_view state);
  int layerCount();
  float GetLayerWeight(int layer);
  void SetLayerWeight(int layer, float weight);
  // Every layer back to its default state, every parameter to its default value.
  void Rebind();

  // Advances by deltaTime seconds now (the animator's speed not applied), puts the pose on the
  // objects and sends the events crossed.
  void Update(float deltaTime);

 protected:
  void Advance(float deltaTime) override { Update(deltaTime * speed); }

 private:
  bool Ready();
  void Bind(std::shared_ptr<const AnimatorController> controller);
  // The index of a parameter of one of the types; -1 (logged once) otherwise.
  int Parameter(std::string_view name, ParameterType type, ParameterType alsoAccepted, const char* kind);
  StateMachineLayer* Layer(int layer);
  // The layer and state a call names; false (logged) when there is none.
  bool Locate(std::string_view state, int layer, StateMachineLayer*& where, int& index);
  void CrossFadeSeconds(std::string_view state, float amount, bool fixed, int layer, float normalizedOffset);

  std::string controllerName_;
  bool loadTried_ = false;
  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  std::vector<StateMachineLayer> layers_;
  Pose pose_;  // the layers composed, when there are several
  PoseWriter writer_;
  std::vector<AnimationEvent> pending_;
};

}  // namespace engine
