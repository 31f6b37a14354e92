#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace engine {

// Reading one field of a component from its scene value. Modules add overloads of ReadField for
// their own value types (sprites, clips) in their namespace; they are found by argument lookup.
// Each returns false when the value has the wrong shape (the loader logs it and keeps the default).
bool ReadField(bool& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(int& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(float& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(double& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(std::string& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(Vec2& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(Vec3& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(Color& out, const JsonValue& v, LoadContext& ctx);
bool ReadField(GameObject*& out, const JsonValue& v, LoadContext& ctx);

// Enumerations are stored as their integer values.
template <class E>
  requires std::is_enum_v<E>
bool ReadField(E& out, const JsonValue& v, LoadContext&) {
  if (!v.IsInt()) return false;
  out = static_cast<E>(v.GetInt());
  return true;
}

// A reference to a component of the object at a path (resolved once every object exists).
template <class T>
  requires std::derived_from<T, Component>
bool ReadField(T*& out, const JsonValue& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!v.IsString()) return false;
  std::string path = v.GetString();
  T** slot = &out;
  LoadContext* context = &ctx;
  ctx.Defer([slot, path, context] {
    GameObject* object = context->ResolveObject(path);
    *slot = object ? object->GetComponent<T>() : nullptr;
    if (!*slot) context->Warn("no component of the wanted type at \"" + path + "\"");
  });
  return true;
}

// All or nothing: a list with a bad element keeps the default. Element references resolve into the
// new list's storage later, so it moves in whole (same storage) or stays alive until they have run.
template <class T>
bool ReadField(std::vector<T>& out, const JsonValue& v, LoadContext& ctx) {
  if (!v.IsArray()) return false;
  auto list = std::make_shared<std::vector<T>>(v.Size());
  bool ok = true;
  for (rapidjson::SizeType i = 0; i < v.Size(); ++i) ok = ReadField((*list)[i], v[i], ctx) && ok;
  if (ok)
    out = std::move(*list);
  else
    ctx.Defer([list] {});
  return ok;
}

}  // namespace engine
