/*
 * Runs a controller's layers and puts their combined pose on the objects. Most calls pass through
 * Ready, which loads a named controller on first need, and Bind then builds the parameters,
 * layers, pose and writer from it. Calls by name change the parameters or one layer's state, and
 * the result reaches the objects at the next Update. All layers read the same parameters_, and
 * layers_ always belongs to the current controller_.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"

namespace engine {

// Nothing is loaded here: clearing loadTried_ makes the next Ready look the name up. Giving the
// same name again therefore also starts everything over.
void Animator::setController(std::string name) {
  controllerName_ = std::move(name);
  controller_.reset();
  layers_.clear();
  loadTried_ = false;
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controllerName_ = controller ? controller->name : std::string();
  // Marks the load as done, so a null controller stays null instead of sending Ready to the
  // library.
  loadTried_ = true;
  Bind(std::move(controller));
}

const AnimatorController* Animator::controller() { return Ready() ? controller_.get() : nullptr; }

bool Animator::Ready() {
  if (!controller_ && !loadTried_) {
    // Set before the attempt, so a controller that fails to load is not asked for again on every
    // frame.
    loadTried_ = true;
    if (!controllerName_.empty()) Bind(AnimationLibrary::Controller(controllerName_));
  }
  if (!controller_)
    WarnOnce("controller",
             Describe() + ": no controller" + (controllerName_.empty() ? "" : " \"" + controllerName_ + "\""));
  return controller_ != nullptr;
}

// With a null controller the parameters and pose keep their old contents, but Ready then returns
// false and keeps callers away from them.
void Animator::Bind(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  layers_.clear();
  if (!controller_) return;
  parameters_.Reset(controller_->parameters);
  for (size_t i = 0; i < controller_->layers.size(); ++i) layers_.emplace_back(controller_, static_cast<int>(i));
  pose_.Reset(controller_->bindings.channelCount());
  writer_.Reset(controller_->bindings);
}

// Weights are restored as well, since SetLayerWeight may have changed them. The objects keep their
// present pose until the next Update.
void Animator::Rebind() {
  if (!Ready()) return;
  parameters_.Reset(controller_->parameters);
  for (StateMachineLayer& layer : layers_) {
    layer.Reset();
    layer.setWeight(layer.def().weight);
  }
}

// Callers that want a single type pass it twice; GetBool uses the second to read triggers too. A
// parameter of the wrong type is treated as missing: SetFloat on an int parameter warns that there
// is no such float parameter. The kind is part of the warning key, so asking for one name as float
// and as int warns once for each.
int Animator::Parameter(std::string_view name, ParameterType type, ParameterType alsoAccepted, const char* kind) {
  if (!Ready()) return -1;
  const int index = controller_->FindParameter(name);
  if (index >= 0) {
    const ParameterType actual = controller_->parameters[static_cast<size_t>(index)].type;
    if (actual == type || actual == alsoAccepted) return index;
  }
  WarnOnce(std::string("parameter ") + kind + " " + std::string(name),
           Describe() + ": no " + kind + " parameter \"" + std::string(name) + "\"");
  return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
  const int i = Parameter(name, ParameterType::Float, ParameterType::Float, "float");
  if (i >= 0) parameters_.SetFloat(i, value);
}

void Animator::SetInt(std::string_view name, int value) {
  const int i = Parameter(name, ParameterType::Int, ParameterType::Int, "int");
  if (i >= 0) parameters_.SetInt(i, value);
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, ParameterType::Bool, ParameterType::Bool, "bool");
  if (i >= 0) parameters_.SetBool(i, value);
}

void Animator::SetTrigger(std::string_view name) {
  const int i = Parameter(name, ParameterType::Trigger, ParameterType::Trigger, "trigger");
  // Triggers share the bool storage, so setting one that is already set changes nothing.
  if (i >= 0) parameters_.SetBool(i, true);
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, ParameterType::Trigger, ParameterType::Trigger, "trigger");
  if (i >= 0) parameters_.SetBool(i, false);
}

// A missing parameter reads as 0, which looks the same as a stored 0.
float Animator::GetFloat(std::string_view name) {
  const int i = Parameter(name, ParameterType::Float, ParameterType::Float, "float");
  return i >= 0 ? parameters_.GetFloat(i) : 0.0f;
}

int Animator::GetInt(std::string_view name) {
  const int i = Parameter(name, ParameterType::Int, ParameterType::Int, "int");
  return i >= 0 ? parameters_.GetInt(i) : 0;
}

bool Animator::GetBool(std::string_view name) {
  const int i = Parameter(name, ParameterType::Bool, ParameterType::Trigger, "bool");
  return i >= 0 && parameters_.GetBool(i);
}

// Ignores the type, so true here does not mean that SetFloat will accept the name.
bool Animator::HasParameter(std::string_view name) { return Ready() && controller_->FindParameter(name) >= 0; }

StateMachineLayer* Animator::Layer(int layer) {
  if (!Ready()) return nullptr;
  if (layer >= 0 && static_cast<size_t>(layer) < layers_.size()) return &layers_[static_cast<size_t>(layer)];
  WarnOnce("layer " + std::to_string(layer), Describe() + ": no layer " + std::to_string(layer));
  return nullptr;
}

// A negative layer searches from the base layer up and takes the first match; otherwise only the
// named layer is searched. On false, where may already be set while index is -1, so callers must
// test the result before using either.
bool Animator::Locate(std::string_view state, int layer, StateMachineLayer*& where, int& index) {
  if (!Ready()) return false;
  if (layer < 0) {
    for (StateMachineLayer& l : layers_) {
      index = l.def().FindState(state);
      if (index >= 0) {
        where = &l;
        return true;
      }
    }
  } else if (StateMachineLayer* l = Layer(layer)) {
    index = l->def().FindState(state);
    where = l;
    if (index >= 0) return true;
  } else {
    // Layer has already warned about the bad number, so the state message is skipped.
    return false;
  }
  Log::Warning(Describe() + ": no state \"" + std::string(state) + "\"" +
               (layer < 0 ? std::string() : " in layer " + std::to_string(layer)));
  return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
  StateMachineLayer* where = nullptr;
  int index = -1;
  if (Locate(state, layer, where, index)) where->Play(index, normalizedTime);
}

void Animator::CrossFadeSeconds(std::string_view state, float amount, bool fixed, int layer, float normalizedOffset) {
  StateMachineLayer* where = nullptr;
  int index = -1;
  if (!Locate(state, layer, where, index)) return;
  // A relative amount is scaled by the length of the current state: 0.25 of a 2 second state fades
  // over 0.5 seconds. The parameters are passed because the layer works out that length with them.
  const double seconds = fixed ? amount : static_cast<double>(amount) * where->CurrentLength(parameters_);
  where->CrossFade(index, seconds, normalizedOffset);
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedOffset) {
  CrossFadeSeconds(state, normalizedDuration, false, layer, normalizedOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedOffset) {
  CrossFadeSeconds(state, seconds, true, layer, normalizedOffset);
}

// A layer that does not exist gives a default-constructed info.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) {
  StateMachineLayer* l = Layer(layer);
  return l ? l->CurrentInfo(parameters_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) {
  StateMachineLayer* l = Layer(layer);
  return l ? l->NextInfo(parameters_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) {
  StateMachineLayer* l = Layer(layer);
  return l && l->inTransition();
}

// Checks the range itself instead of calling Layer, so a bad layer number answers false without a
// warning. A negative layer is not a search through all layers here, unlike in Play.
bool Animator::HasState(int layer, std::string_view state) {
  if (!Ready() || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return false;
  return layers_[static_cast<size_t>(layer)].def().FindState(state) >= 0;
}

int Animator::layerCount() { return Ready() ? static_cast<int>(layers_.size()) : 0; }

float Animator::GetLayerWeight(int layer) {
  StateMachineLayer* l = Layer(layer);
  return l ? l->weight() : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The base layer always counts fully.
  if (StateMachineLayer* l = Layer(layer); l && layer > 0) l->setWeight(weight);
}

void Animator::Update(float deltaTime) {
  if (!Ready() || layers_.empty()) return;
  // A bad delta counts as no time passing, and the pose is still evaluated and written.
  if (!std::isfinite(deltaTime)) deltaTime = 0;
  // All layers advance before the first is evaluated, so any parameter change made on the way
  // reaches every pose alike.
  for (StateMachineLayer& layer : layers_) layer.Advance(deltaTime, parameters_, pending_);
  // A single layer's pose is written straight from the layer. With several, the base pose is
  // copied into pose_ first, because overlaying changes its target and the layer's own pose must
  // stay intact. Higher layers are laid over lower ones in index order.
  const Pose* pose = &layers_.front().Evaluate(parameters_);
  if (layers_.size() > 1) {
    pose_ = *pose;
    for (size_t i = 1; i < layers_.size(); ++i) pose_.Overlay(layers_[i].Evaluate(parameters_), layers_[i].weight());
    pose = &pose_;
  }
  writer_.Write(*pose, controller_->bindings, gameObject());
  // Events go last because a handler may call setController, which clears layers_ and leaves the
  // pose pointer dangling. Nothing after this call may use the layers, the pose or the controller
  // without checking again.
  SendEvents(pending_);
}

}  // namespace engine
