#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/BindingTable.h"
#include "engine/anim/Motion.h"

namespace engine {

enum class ConditionMode {
  If,        // bool true, or trigger set
  IfNot,     // bool false
  Greater,   // float or int above the threshold
  Less,      // float or int below the threshold
  Equals,    // int equal to the threshold
  NotEqual,  // int not equal to the threshold
};

struct ConditionDef {
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct TransitionDef {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  // a state index, or kAnyState
  int to = -1;
  std::vector<ConditionDef> conditions;
  bool hasExitTime = false;
  float exitTime = 0;                // normalized time of the source state
  float duration = 0;                // of the cross-fade: a fraction of the source's length, or seconds
  bool fixedDuration = false;        // duration in seconds
  float offset = 0;                  // normalized start time of the destination
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct StateDef {
  std::string name;
  Motion motion;
  float speed = 1;
  int speedParameter = -1;       // a float parameter multiplying the speed; -1: none
  std::vector<int> transitions;  // indices into the layer's transitions, in order
};

struct LayerDef {
  std::string name;
  float weight = 1;  // layers above the base override it by their weight
  int defaultState = 0;
  std::vector<StateDef> states;
  std::vector<TransitionDef> transitions;
  std::vector<int> anyStateTransitions;  // checked before the current state's own
  int FindState(std::string_view name) const;
};

// A state machine description: parameters, layers of states and transitions, and the clips they
// play with the channels those clips animate.
struct AnimatorController {
  std::string name;
  std::vector<ParameterDef> parameters;
  std::vector<LayerDef> layers;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  BindingTable bindings;  // clip i of `clips` is clip i of the table

  int FindParameter(std::string_view name) const;
  // Returns the new parameter's index; -1 (nothing added) when the name is taken.
  int AddParameter(ParameterDef parameter);
  // Adds a clip once; returns its index.
  int AddClip(std::shared_ptr<const AnimationClip> clip);

 private:
  std::map<std::string, int, std::less<>> parameterIndex_;
};

}  // namespace engine
