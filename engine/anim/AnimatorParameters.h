#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

// A parameter of a controller with its starting value.
struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// The current values of a controller's parameters, by index. Triggers are bools that stay set until
// a transition consumes them or they are reset.
class AnimatorParameters {
 public:
  void Reset(const std::vector<ParameterDef>& defs);

  float GetFloat(int index) const { return At(index).f; }
  int GetInt(int index) const { return At(index).i; }
  bool GetBool(int index) const { return At(index).b; }
  void SetFloat(int index, float value) { Mutable(index).f = value; }
  void SetInt(int index, int value) { Mutable(index).i = value; }
  void SetBool(int index, bool value) { Mutable(index).b = value; }
  size_t size() const { return values_.size(); }

 private:
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  const Value& At(int index) const;
  Value& Mutable(int index);

  std::vector<Value> values_;
  Value spare_;
};

}  // namespace engine
