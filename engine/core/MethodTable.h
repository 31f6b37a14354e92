#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Component;

// The argument of a call by name: none, an int, a float or a text (animation events, delayed calls).
struct MethodArg {
  enum class Kind { None, Int, Float, Text };
  Kind kind = Kind::None;
  int intValue = 0;
  float floatValue = 0;
  std::string textValue;

  static MethodArg Int(int v) { return {Kind::Int, v, 0, {}}; }
  static MethodArg Float(float v) { return {Kind::Float, 0, v, {}}; }
  static MethodArg Text(std::string v) { return {Kind::Text, 0, 0, std::move(v)}; }
};

// A class's table of methods callable by name. A table chains to its base class's table.
//
//   const engine::MethodTable& methods() const override {
//     static const engine::MethodTable table =
//         engine::MethodTable(&Base::methods()).Add("Load", &IntroLoad::Load);
//     return table;
//   }
class MethodTable {
 public:
  using Fn = std::function<void(Component&, const MethodArg&)>;

  explicit MethodTable(const MethodTable* base = nullptr) : base_(base) {}

  template <class T>
  MethodTable& Add(std::string name, void (T::*method)()) {
    return Put(std::move(name), [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*method)(int)) {
    return Put(std::move(name),
               [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(a.intValue); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*method)(float)) {
    return Put(std::move(name),
               [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(a.floatValue); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*method)(const std::string&)) {
    return Put(std::move(name),
               [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(a.textValue); });
  }
  template <class T>
  MethodTable& Add(std::string name, void (T::*method)(std::string)) {
    return Put(std::move(name),
               [method](Component& c, const MethodArg& a) { (static_cast<T&>(c).*method)(a.textValue); });
  }

  const Fn* Find(std::string_view name) const {
    for (const MethodTable* t = this; t; t = t->base_) {
      auto it = t->methods_.find(name);
      if (it != t->methods_.end()) return &it->second;
    }
    return nullptr;
  }

 private:
  MethodTable& Put(std::string name, Fn fn) {
    methods_[std::move(name)] = std::move(fn);
    return *this;
  }

  const MethodTable* base_;
  std::map<std::string, Fn, std::less<>> methods_;
};

}  // namespace engine
