#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// A scene object: a name, an active flag, a layer number, a transform and components.
// The world owns objects; an object owns its components.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  // "Root/Child/Grandchild".
  std::string path() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  // Which loaded scene the object belongs to; 0 for objects that survive scene changes.
  int sceneId() const { return sceneId_; }

  // Adds a component; its OnCreate runs now if the object is active in the hierarchy.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), {});
    return ref;
  }
  // Adds a component made by a factory (scene loading); the type name is recorded for look-ups.
  Component& AddComponent(std::unique_ptr<Component> component, std::string typeName);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  // Depth first over this object and its descendants (inactive ones when includeInactive).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children())
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  Component* GetComponentByTypeName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The scene or template description the object was built from; copies are built from it again.
  struct Source {
    std::shared_ptr<const JsonDocument> document;
    const JsonValue* node = nullptr;
  };
  const Source& source() const { return source_; }
  void setSource(Source source) { source_ = std::move(source); }

  // Calls a method by name on every component of this object that has it; returns how many had it.
  int SendMessage(std::string_view method, const MethodArg& arg = {});

 private:
  friend class World;
  friend class Transform;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const Transform* child : transform_.children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, std::string typeName);
  void OnParentChanged();

  World& world_;
  std::string name_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  int sceneId_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  Source source_;
};

}  // namespace engine
