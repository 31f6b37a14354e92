/*
 * Converts JSON values into component fields, one overload per field type. A value of the wrong
 * shape returns false and leaves the field as it was. Object references are the exception to
 * immediate assignment: they are queued on the LoadContext and filled in when it resolves them.
 */
#include "engine/core/Fields.h"

namespace engine {

bool ReadField(bool& out, const JsonValue& v, LoadContext&) {
  if (!v.IsBool()) return false;
  out = v.GetBool();
  return true;
}

bool ReadField(int& out, const JsonValue& v, LoadContext&) {
  if (!v.IsInt()) return false;
  out = v.GetInt();
  return true;
}

bool ReadField(float& out, const JsonValue& v, LoadContext&) {
  if (!v.IsNumber()) return false;
  out = static_cast<float>(v.GetDouble());
  return true;
}

bool ReadField(double& out, const JsonValue& v, LoadContext&) {
  if (!v.IsNumber()) return false;
  out = v.GetDouble();
  return true;
}

bool ReadField(std::string& out, const JsonValue& v, LoadContext&) {
  if (!v.IsString()) return false;
  out.assign(v.GetString(), v.GetStringLength());
  return true;
}

bool ReadField(Vec2& out, const JsonValue& v, LoadContext&) {
  auto r = JsonToVec2(v);
  if (!r) return false;
  out = *r;
  return true;
}

bool ReadField(Vec3& out, const JsonValue& v, LoadContext&) {
  // The field's present z stands in for a missing one: with a default z of 5, [1, 2] reads as (1,
  // 2, 5).
  auto r = JsonToVec3(v, out.z);
  if (!r) return false;
  out = *r;
  return true;
}

bool ReadField(Color& out, const JsonValue& v, LoadContext&) {
  auto r = JsonToColor(v);
  if (!r) return false;
  out = *r;
  return true;
}

bool ReadField(GameObject*& out, const JsonValue& v, LoadContext& ctx) {
  if (v.IsNull()) {
    out = nullptr;
    return true;
  }
  if (!v.IsString()) return false;
  std::string path = v.GetString();
  GameObject** slot = &out;
  LoadContext* context = &ctx;
  // The field and the context are captured by address, so both must stay in place until the
  // deferred calls have run.
  ctx.Defer([slot, path, context] {
    *slot = context->ResolveObject(path);
    if (!*slot) context->Warn("no object at \"" + path + "\"");
  });
  return true;
}

}  // namespace engine
