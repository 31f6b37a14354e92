/*
 * Builds an AnimatorController from its JSON description. Parameters are read before layers, and
 * within a layer the states come before the default state and the transitions, because each step
 * looks up by name what an earlier one added and stores the index it finds. Clips come from the
 * caller's ClipSource when named and from ClipReader when written inline, and both kinds are
 * registered through AddClip. Entries that cannot be used are logged and then left out or given a
 * default, so a controller that is not null may hold less than its description.
 */
#include "engine/anim/ControllerReader.h"

#include <algorithm>
#include <optional>

#include "engine/anim/ClipReader.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::optional<ParameterType> ParseParameterType(std::string_view name) {
  if (name == "float") return ParameterType::Float;
  if (name == "int") return ParameterType::Int;
  if (name == "bool") return ParameterType::Bool;
  if (name == "trigger") return ParameterType::Trigger;
  return std::nullopt;
}

std::optional<ConditionMode> ParseConditionMode(std::string_view name) {
  if (name == "true" || name == "if") return ConditionMode::If;
  if (name == "false" || name == "ifNot") return ConditionMode::IfNot;
  if (name == "greater") return ConditionMode::Greater;
  if (name == "less") return ConditionMode::Less;
  if (name == "equals") return ConditionMode::Equals;
  if (name == "notEquals") return ConditionMode::NotEqual;
  return std::nullopt;
}

// Tells whether a condition of this mode can be tested on a parameter of this type. A trigger
// takes only If, so waiting for one to be unset is refused; equality is for ints and is refused
// for floats.
bool ModeFits(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::If:
      return type == ParameterType::Bool || type == ParameterType::Trigger;
    case ConditionMode::IfNot:
      return type == ParameterType::Bool;
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return type == ParameterType::Int;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

// Builds one controller and hands it over in Build, so it serves a single call. It keeps
// references to the JSON and to the clip source, and both must outlive it.
class ControllerBuilder {
 public:
  ControllerBuilder(const JsonValue& json, std::string name, const ControllerReader::ClipSource& clips)
      : json_(json), clips_(clips) {
    controller_->name = std::move(name);
  }

  std::shared_ptr<AnimatorController> Build() {
    if (const JsonValue* parameters = JsonMember(json_, "parameters")) {
      if (parameters->IsArray())
        for (const JsonValue& p : parameters->GetArray()) ReadParameter(p);
      else
        Warn("\"parameters\" is not a list");
    }
    // A document without "layers" is its own single layer.
    const JsonValue* layers = JsonMember(json_, "layers");
    if (!layers) {
      // Passed as index 0, so it is treated as a base layer and its weight is 1 whatever the JSON
      // says.
      ReadLayer(json_, 0);
    } else if (!layers->IsArray() || layers->Empty()) {
      // The controller is still returned, with no layers at all, so a caller cannot count on there
      // being a base layer.
      Warn("\"layers\" is not a list of layers");
    } else {
      for (rapidjson::SizeType i = 0; i < layers->Size(); ++i) ReadLayer((*layers)[i], i);
    }
    // Returning a member would copy the pointer; the move leaves the builder without a controller.
    return std::move(controller_);
  }

 private:
  void Warn(const std::string& message) const { Log::Warning("controller " + controller_->name + ": " + message); }

  // A missing name or type drops the parameter. A default of the wrong kind costs only the
  // default: the parameter is added with its zero value, and references to it still resolve.
  void ReadParameter(const JsonValue& p) {
    ParameterDef def;
    auto name = JsonString(p, "name");
    auto typeName = JsonString(p, "type");
    auto type = typeName ? ParseParameterType(*typeName) : std::nullopt;
    if (!name || name->empty() || !type) {
      Warn("a parameter needs a \"name\" and a \"type\" (float, int, bool or trigger)");
      return;
    }
    def.name = *name;
    def.type = *type;
    if (const JsonValue* value = JsonMember(p, "default")) {
      // The default must fit the type: 1 is fine for a float, but 1.5 is refused for an int.
      // Triggers have no branch here, so a default on one ends in the warning.
      if (value->IsNumber() && def.type == ParameterType::Float) {
        def.defaultFloat = static_cast<float>(value->GetDouble());
      } else if (value->IsInt() && def.type == ParameterType::Int) {
        def.defaultInt = value->GetInt();
      } else if (value->IsBool() && def.type == ParameterType::Bool) {
        def.defaultBool = value->GetBool();
      } else {
        Warn("parameter " + def.name + ": default of the wrong kind");
      }
    }
    // Passed as a copy because the warning still needs the name. The first declaration wins.
    if (controller_->AddParameter(def) < 0) Warn("parameter " + def.name + " is declared twice");
  }

  // A float parameter by name, for blend trees and speeds; -1 (logged) otherwise.
  int FloatParameter(const std::string& name, const std::string& where) const {
    const int index = controller_->FindParameter(name);
    if (index < 0 || controller_->parameters[static_cast<size_t>(index)].type != ParameterType::Float) {
      Warn(where + ": \"" + name + "\" is not a float parameter");
      return -1;
    }
    return index;
  }

  // The layer is added even when it has no states, so a layer's index is its place in the JSON
  // list.
  void ReadLayer(const JsonValue& l, rapidjson::SizeType index) {
    LayerDef layer;
    layer.name = JsonString(l, "name").value_or(index == 0 ? "Base Layer" : "Layer " + std::to_string(index));
    // The base layer ignores "weight". On the others it is clamped: 1.5 becomes 1 and -0.2 becomes
    // 0.
    layer.weight = index == 0 ? 1.0f : std::clamp(static_cast<float>(JsonNumber(l, "weight").value_or(1)), 0.0f, 1.0f);
    const JsonValue* states = JsonMember(l, "states");
    if (!states || !states->IsArray() || states->Empty()) {
      Warn("layer " + layer.name + " has no \"states\"");
    } else {
      for (const JsonValue& s : states->GetArray()) ReadState(s, layer);
    }
    if (auto name = JsonString(l, "defaultState")) {
      // FindState answers -1 for an unknown name, which must not stay here because the field is an
      // index into states.
      layer.defaultState = layer.FindState(*name);
      if (layer.defaultState < 0) {
        Warn("layer " + layer.name + ": no default state \"" + *name + "\"; using the first");
        layer.defaultState = 0;
      }
    }
    if (const JsonValue* transitions = JsonMember(l, "transitions")) {
      if (transitions->IsArray())
        for (const JsonValue& t : transitions->GetArray()) ReadTransition(t, layer);
      else
        Warn("layer " + layer.name + ": \"transitions\" is not a list");
    }
    controller_->layers.push_back(std::move(layer));
  }

  // A state with no usable name or a taken one is dropped, which keeps names unique and gives
  // FindState one possible answer. A state whose motion cannot be read is kept, so transitions
  // that name it still resolve.
  void ReadState(const JsonValue& s, LayerDef& layer) {
    StateDef state;
    auto name = JsonString(s, "name");
    // "*" is reserved because ReadTransition takes it to mean any state.
    if (!name || name->empty() || *name == "*") {
      Warn("layer " + layer.name + ": a state needs a \"name\" (not \"*\")");
      return;
    }
    if (layer.FindState(*name) >= 0) {
      Warn("layer " + layer.name + ": state " + *name + " is declared twice");
      return;
    }
    state.name = *name;
    const std::string where = "state " + state.name;
    state.speed = static_cast<float>(JsonNumber(s, "speed").value_or(1));
    if (auto speedParameter = JsonString(s, "speedParameter"))
      state.speedParameter = FloatParameter(*speedParameter, where);
    // "clip" wins when both are given, and the blend tree is then not read.
    if (const JsonValue* clip = JsonMember(s, "clip")) {
      state.motion.clip = Clip(*clip, state.name, where);
    } else if (const JsonValue* tree = JsonMember(s, "blendTree")) {
      ReadBlendTree(*tree, state, where);
    } else {
      Warn(where + " plays nothing (no \"clip\" or \"blendTree\")");
    }
    layer.states.push_back(std::move(state));
  }

  // A clip by name or described inline; -1 (logged) when there is none.
  int Clip(const JsonValue& v, const std::string& inlineName, const std::string& where) {
    std::shared_ptr<const AnimationClip> clip;
    if (v.IsString()) {
      // The source may be unset; each named clip is then reported as missing and only inline ones
      // work.
      clip = clips_ ? clips_(v.GetString()) : nullptr;
      if (!clip) Warn(where + ": no clip \"" + std::string(v.GetString()) + "\"");
    } else if (v.IsObject()) {
      // An inline clip is named after its owner: state Run of controller Hero gives Hero/Run.
      clip = ClipReader::Read(v, controller_->name + "/" + inlineName);
    } else {
      Warn(where + ": \"clip\" is neither a name nor a clip");
    }
    // AddClip compares pointers, so a named clip is stored once if the source returns the same
    // object again, while each inline description becomes a clip of its own.
    return clip ? controller_->AddClip(std::move(clip)) : -1;
  }

  // Without a float parameter there is nothing to blend by, so the motions are not read at all. A
  // bad motion is skipped and the others are kept.
  void ReadBlendTree(const JsonValue& tree, StateDef& state, const std::string& where) {
    auto parameter = JsonString(tree, "parameter");
    const JsonValue* motions = JsonMember(tree, "motions");
    if (!parameter || !motions || !motions->IsArray()) {
      Warn(where + ": a blend tree needs a \"parameter\" and \"motions\"");
      return;
    }
    state.motion.parameter = FloatParameter(*parameter, where);
    if (state.motion.parameter < 0) return;
    for (const JsonValue& m : motions->GetArray()) {
      const JsonValue* clip = JsonMember(m, "clip");
      auto threshold = JsonNumber(m, "threshold");
      if (!clip || !threshold) {
        Warn(where + ": a blend motion needs a \"clip\" and a \"threshold\"");
        continue;
      }
      const int index = Clip(*clip, state.name + "@" + std::to_string(*threshold), where);
      if (index >= 0) state.motion.points.push_back({index, static_cast<float>(*threshold)});
    }
    // The JSON may list motions in any order: thresholds 2, 0, 1 end up as 0, 1, 2, and equal ones
    // keep the order written.
    std::stable_sort(state.motion.points.begin(), state.motion.points.end(),
                     [](const BlendPoint& a, const BlendPoint& b) { return a.threshold < b.threshold; });
  }

  // Touches the layer only in its last lines, so an early return leaves it unchanged. One bad
  // condition drops the whole transition, since without that condition it could fire when the
  // description says it must not.
  void ReadTransition(const JsonValue& t, LayerDef& layer) {
    TransitionDef transition;
    auto from = JsonString(t, "from");
    auto to = JsonString(t, "to");
    const std::string where = "layer " + layer.name + ": transition " + from.value_or("?") + " -> " + to.value_or("?");
    if (!from || !to) {
      Warn(where + " needs \"from\" (a state or \"*\") and \"to\"");
      return;
    }
    transition.from = *from == "*" ? TransitionDef::kAnyState : layer.FindState(*from);
    transition.to = layer.FindState(*to);
    // kAnyState and a failed FindState are both -1, so only the text of "from" can tell them
    // apart.
    if ((transition.from < 0 && *from != "*") || transition.to < 0) {
      Warn(where + " names a state that does not exist");
      return;
    }
    if (const JsonValue* conditions = JsonMember(t, "conditions")) {
      if (!conditions->IsArray()) {
        Warn(where + ": \"conditions\" is not a list");
        return;
      }
      for (const JsonValue& c : conditions->GetArray())
        if (!ReadCondition(c, transition, where)) return;
    }
    const auto exitTime = JsonNumber(t, "exitTime");
    // Giving "exitTime" is enough to switch it on. An explicit "hasExitTime" decides over that:
    // false with an "exitTime" of 0.9 stores the time but leaves it off.
    transition.hasExitTime = JsonBool(t, "hasExitTime").value_or(exitTime.has_value());
    transition.exitTime = static_cast<float>(exitTime.value_or(1));
    transition.duration = std::max(0.0f, static_cast<float>(JsonNumber(t, "duration").value_or(0)));
    transition.fixedDuration = JsonBool(t, "fixedDuration").value_or(false);
    transition.offset = static_cast<float>(JsonNumber(t, "offset").value_or(0));
    transition.canTransitionToSelf = JsonBool(t, "canTransitionToSelf").value_or(false);
    // Taken before the push below, so it is the index this transition is about to get. It is filed
    // either under any-state or under its source state, and both lists keep the order of the JSON.
    const int index = static_cast<int>(layer.transitions.size());
    if (transition.from == TransitionDef::kAnyState)
      layer.anyStateTransitions.push_back(index);
    else
      layer.states[static_cast<size_t>(transition.from)].transitions.push_back(index);
    layer.transitions.push_back(std::move(transition));
  }

  // False (logged; the transition is left out) when the condition cannot be evaluated.
  bool ReadCondition(const JsonValue& c, TransitionDef& transition, const std::string& where) const {
    auto name = JsonString(c, "parameter");
    const int parameter = name ? controller_->FindParameter(*name) : -1;
    if (parameter < 0) {
      Warn(where + ": a condition names no parameter of the controller");
      return false;
    }
    const ParameterType type = controller_->parameters[static_cast<size_t>(parameter)].type;
    ConditionDef condition;
    condition.parameter = parameter;
    // Without a "mode", a bool or trigger keeps the default If and so tests for true. Numbers have
    // no such default and are refused.
    if (auto mode = JsonString(c, "mode")) {
      auto parsed = ParseConditionMode(*mode);
      if (!parsed) {
        Warn(where + ": unknown condition mode \"" + *mode + "\"");
        return false;
      }
      condition.mode = *parsed;
    } else if (type != ParameterType::Bool && type != ParameterType::Trigger) {
      Warn(where + ": a condition on " + *name + " needs a \"mode\"");
      return false;
    }
    // Also covers modes that parsed well: "greater" on a bool is a known word but is rejected
    // here.
    if (!ModeFits(condition.mode, type)) {
      Warn(where + ": that condition mode does not fit the parameter " + *name);
      return false;
    }
    const bool needsValue = condition.mode != ConditionMode::If && condition.mode != ConditionMode::IfNot;
    auto value = JsonNumber(c, "value");
    if (needsValue && !value) {
      Warn(where + ": a condition on " + *name + " needs a \"value\"");
      return false;
    }
    // Held as a float for int parameters too; whole numbers up to 16777216 are kept exactly.
    condition.threshold = static_cast<float>(value.value_or(0));
    transition.conditions.push_back(condition);
    return true;
  }

  const JsonValue& json_;
  const ControllerReader::ClipSource& clips_;
  std::shared_ptr<AnimatorController> controller_ = std::make_shared<AnimatorController>();
};

}  // namespace

std::shared_ptr<AnimatorController> ControllerReader::Read(const JsonValue& json, std::string name,
                                                           const ClipSource& clips) {
  // Comes before the builder because a document without "layers" is read as a layer itself, which
  // needs an object.
  if (!json.IsObject()) {
    Log::Warning("controller " + name + ": not a JSON object");
    return nullptr;
  }
  return ControllerBuilder(json, std::move(name), clips).Build();
}

std::shared_ptr<AnimatorController> ControllerReader::Parse(std::string_view text, std::string name,
                                                            const ClipSource& clips) {
  // Owns the JSON that the builder refers to, so it must stay in scope until Read has returned.
  JsonDocument document;
  std::string error;
  if (!ParseJson(text, document, &error)) {
    Log::Warning("controller " + name + ": " + error);
    return nullptr;
  }
  return Read(document, std::move(name), clips);
}

}  // namespace engine
