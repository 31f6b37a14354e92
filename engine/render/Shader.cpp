/*
 * Resolves shader names to kinds through a fixed table and a process-wide map of aliases.
 */
#include "engine/render/Shader.h"

#include <map>

namespace engine {
namespace {

struct BuiltIn {
  const char* name;
  ShaderKind kind;
};
constexpr BuiltIn kBuiltIns[] = {
    {"Sprites/Default", ShaderKind::SpritesDefault},
    {"ColorOffset", ShaderKind::ColorOffset},
    {"MaskedScroll", ShaderKind::MaskedScroll},
};

// A function-local static is built on first use, so aliases can be added even during static
// initialisation. The transparent comparator allows lookup by string_view without building a
// string.
std::map<std::string, ShaderKind, std::less<>>& Aliases() {
  static std::map<std::string, ShaderKind, std::less<>> aliases;
  return aliases;
}

}  // namespace

// Built-in names are tried first, so an alias can't override one.
std::optional<ShaderKind> Shaders::Find(std::string_view name) {
  for (const BuiltIn& b : kBuiltIns)
    if (name == b.name) return b.kind;
  const auto& aliases = Aliases();
  if (auto it = aliases.find(name); it != aliases.end()) return it->second;
  return std::nullopt;
}

void Shaders::AddAlias(std::string name, ShaderKind kind) { Aliases()[std::move(name)] = kind; }

void Shaders::ClearAliases() { Aliases().clear(); }

const char* Shaders::NameOf(ShaderKind kind) {
  for (const BuiltIn& b : kBuiltIns)
    if (b.kind == kind) return b.name;
  return kBuiltIns[0].name;
}

}  // namespace engine
