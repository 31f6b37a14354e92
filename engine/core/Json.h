#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

using JsonValue = rapidjson::Value;
using JsonDocument = rapidjson::Document;

// Parses with trailing commas and comments allowed. On failure returns false and sets error
// ("offset 12: Missing a comma or ']' after an array element.").
bool ParseJson(std::string_view text, JsonDocument& document, std::string* error = nullptr);

// The compact text form of a value.
std::string JsonToString(const JsonValue& value);
// A JSON string literal with quotes and escapes.
std::string JsonQuote(std::string_view text);

// Keyed access that tolerates absence and wrong types.
const JsonValue* JsonMember(const JsonValue& object, const char* key);
std::optional<std::string> JsonString(const JsonValue& object, const char* key);
std::optional<double> JsonNumber(const JsonValue& object, const char* key);
std::optional<bool> JsonBool(const JsonValue& object, const char* key);

// [x, y] / [x, y, z] / a number (all components) / {"x":..,"y":..}; nullopt when malformed.
std::optional<Vec2> JsonToVec2(const JsonValue& value);
std::optional<Vec3> JsonToVec3(const JsonValue& value, float missingZ = 0);
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
std::optional<Color> JsonToColor(const JsonValue& value);

}  // namespace engine
