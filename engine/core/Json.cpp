/*
 * Wraps rapidjson with parsing, writing and forgiving look-ups, and converts values to vectors and
 * colours. The keyed getters go through JsonMember, so a missing key, a wrong type and a parent
 * that isn't an object all come back as empty. The converters accept several spellings of a value
 * and return nullopt for a malformed one, leaving the choice of default to the caller.
 */
#include "engine/core/Json.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

namespace engine {

bool ParseJson(std::string_view text, JsonDocument& document, std::string* error) {
  constexpr unsigned kFlags = rapidjson::kParseTrailingCommasFlag | rapidjson::kParseCommentsFlag;
  // The length is passed along, so text need not end in a null character.
  document.Parse<kFlags>(text.data(), text.size());
  if (!document.HasParseError()) return true;
  if (error) {
    *error = "offset " + std::to_string(document.GetErrorOffset()) + ": " +
             rapidjson::GetParseError_En(document.GetParseError());
  }
  return false;
}

std::string JsonToString(const JsonValue& value) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  value.Accept(writer);
  return {buffer.GetString(), buffer.GetSize()};
}

std::string JsonQuote(std::string_view text) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
  return {buffer.GetString(), buffer.GetSize()};
}

const JsonValue* JsonMember(const JsonValue& object, const char* key) {
  if (!object.IsObject()) return nullptr;
  auto it = object.FindMember(key);
  // Points into the object itself, so it is valid only while the document lives and this object
  // isn't changed.
  return it == object.MemberEnd() ? nullptr : &it->value;
}

std::optional<std::string> JsonString(const JsonValue& object, const char* key) {
  const JsonValue* v = JsonMember(object, key);
  if (!v || !v->IsString()) return std::nullopt;
  // Uses the stored length, so a string with an embedded null character isn't cut short.
  return std::string(v->GetString(), v->GetStringLength());
}

std::optional<double> JsonNumber(const JsonValue& object, const char* key) {
  const JsonValue* v = JsonMember(object, key);
  if (!v || !v->IsNumber()) return std::nullopt;
  return v->GetDouble();
}

std::optional<bool> JsonBool(const JsonValue& object, const char* key) {
  const JsonValue* v = JsonMember(object, key);
  if (!v || !v->IsBool()) return std::nullopt;
  return v->GetBool();
}

namespace {
std::optional<float> Component(const JsonValue& v, unsigned i) {
  // v must be an array, as Size() requires one; an index past the end counts as malformed.
  if (i >= v.Size() || !v[i].IsNumber()) return std::nullopt;
  return static_cast<float>(v[i].GetDouble());
}
std::optional<float> Named(const JsonValue& v, const char* key, std::optional<float> fallback) {
  const JsonValue* m = JsonMember(v, key);
  // Absent and wrong are kept apart: a missing key takes the fallback, while one holding a
  // non-number makes the whole vector malformed. For JsonToVec2, {"x": 3} gives (3, 0) but {"x":
  // "3"} gives nullopt.
  if (!m) return fallback;
  if (!m->IsNumber()) return std::nullopt;
  return static_cast<float>(m->GetDouble());
}
}  // namespace

std::optional<Vec2> JsonToVec2(const JsonValue& value) {
  if (value.IsNumber()) {
    const float f = static_cast<float>(value.GetDouble());
    return Vec2{f, f};
  }
  if (value.IsArray()) {
    auto x = Component(value, 0), y = Component(value, 1);
    if (!x || !y || value.Size() != 2) return std::nullopt;
    return Vec2{*x, *y};
  }
  if (value.IsObject()) {
    auto x = Named(value, "x", 0.0f), y = Named(value, "y", 0.0f);
    if (!x || !y) return std::nullopt;
    return Vec2{*x, *y};
  }
  return std::nullopt;
}

std::optional<Vec3> JsonToVec3(const JsonValue& value, float missingZ) {
  if (value.IsNumber()) {
    const float f = static_cast<float>(value.GetDouble());
    return Vec3{f, f, f};
  }
  if (value.IsArray()) {
    auto x = Component(value, 0), y = Component(value, 1);
    if (!x || !y || value.Size() < 2 || value.Size() > 3) return std::nullopt;
    // Two numbers are enough for a Vec3; missingZ fills the third here and in the object form,
    // whereas a missing x or y there becomes 0.
    if (value.Size() == 2) return Vec3{*x, *y, missingZ};
    auto z = Component(value, 2);
    if (!z) return std::nullopt;
    return Vec3{*x, *y, *z};
  }
  if (value.IsObject()) {
    auto x = Named(value, "x", 0.0f), y = Named(value, "y", 0.0f), z = Named(value, "z", missingZ);
    if (!x || !y || !z) return std::nullopt;
    return Vec3{*x, *y, *z};
  }
  return std::nullopt;
}

std::optional<Color> JsonToColor(const JsonValue& value) {
  if (value.IsArray() && (value.Size() == 3 || value.Size() == 4)) {
    // Starts at 1 so that a three-element array is opaque. Array values are not clamped to 0..1.
    float c[4] = {1, 1, 1, 1};
    for (unsigned i = 0; i < value.Size(); ++i) {
      auto f = Component(value, i);
      if (!f) return std::nullopt;
      c[i] = *f;
    }
    return Color{c[0], c[1], c[2], c[3]};
  }
  if (value.IsString()) {
    const std::string s = value.GetString();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    unsigned parts[4] = {0, 0, 0, 255};
    // Reads two hex digits per channel after the '#'. Seven characters give three rounds and leave
    // alpha at 255; nine give four. "#ff8000" becomes 255, 128, 0, 255, or about (1, 0.5, 0, 1).
    for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
      if (std::sscanf(s.c_str() + 1 + i * 2, "%2x", &parts[i]) != 1) return std::nullopt;
    }
    return Color{parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
  }
  return std::nullopt;
}

}  // namespace engine
