#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {

// One field a scene file may set on a component.
struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const JsonValue&, LoadContext&)> read;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  const FieldInfo* FindField(std::string_view field) const;
};

template <class T>
class ComponentTypeBuilder;

// Component types by name, each with its fields (a small reflection table used by the scene loader
// and by tests).
//   ComponentRegistry::Register<Sky>("Sky").Field("speed", &Sky::speed).Field("sun", &Sky::sun);
class ComponentRegistry {
 public:
  template <class T>
  static ComponentTypeBuilder<T> Register(std::string name);

  static const ComponentType* Find(std::string_view name);
  // The registered name of a type, or its compiler name when it was never registered.
  static std::string NameOf(const std::type_info& type);

 private:
  template <class T>
  friend class ComponentTypeBuilder;
  static ComponentType& Add(std::string name, std::type_index type, std::function<std::unique_ptr<Component>()> create);
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  template <class Owner, class V>
  ComponentTypeBuilder& Field(std::string name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    type_.fields.push_back({std::move(name), [member](Component& c, const JsonValue& v, LoadContext& ctx) {
                              return ReadField(static_cast<T&>(c).*member, v, ctx);
                            }});
    return *this;
  }

  // A field read by hand: fn(T&, const JsonValue&, LoadContext&) -> bool.
  template <class Fn>
  ComponentTypeBuilder& Custom(std::string name, Fn fn) {
    type_.fields.push_back({std::move(name), [fn](Component& c, const JsonValue& v, LoadContext& ctx) {
                              return fn(static_cast<T&>(c), v, ctx);
                            }});
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  return ComponentTypeBuilder<T>(Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); }));
}

}  // namespace engine
