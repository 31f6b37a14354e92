/*
 * Keeps one table of component types for the whole program, so that code holding just a name can
 * create a component and set its fields. Add files a type under both its name and its type index;
 * Find uses the first key and NameOf the second. A type has to be added before Find can return it.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> names;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      std::function<std::unique_ptr<Component>()> create) {
  Registry& r = TheRegistry();
  auto entry = std::make_unique<ComponentType>();
  entry->name = name;
  entry->type = type;
  entry->create = std::move(create);
  // Taken before entry is moved into the map; the reference lasts until the same name is added
  // again.
  ComponentType& ref = *entry;
  r.names[type] = name;
  r.byName[std::move(name)] = std::move(entry);  // registering again replaces the earlier entry
  return ref;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second.get();
}

std::string ComponentRegistry::NameOf(const std::type_info& type) {
  Registry& r = TheRegistry();
  if (auto it = r.names.find(type); it != r.names.end()) return it->second;
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  // Keeps what follows the last "::", so an unregistered "engine::Sky" is reported as "Sky".
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

}  // namespace engine
