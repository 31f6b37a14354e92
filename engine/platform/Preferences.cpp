/*
 * Keeps typed key-value settings in one process-wide map that mirrors a JSON file. Each access
 * first goes through Load, which reads the file once and does nothing after that until Reload
 * clears the loaded flag. Changes go to the map and then Save rewrites the whole file from it.
 * There is no locking, so callers must keep their calls from overlapping across threads.
 */
#include "engine/platform/Preferences.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <limits>
#include <map>
#include <variant>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/serial/SafeFile.h"

namespace engine {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr const char* kFileName = "preferences.json";

// Each value keeps its kind: a string, an int or a float, as it was set.
using Value = std::variant<std::string, int, float>;

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string.
struct Store {
  bool loaded = false;
  std::map<std::string, Value, std::less<>> values;
};

Store& S() {
  static Store store;
  return store;
}

std::filesystem::path FilePath() { return Paths::dataDir() / kFileName; }

// Fills the map from entries shaped like "volume": {"type": "int", "value": 3}. An entry whose
// value does not match its stated type is skipped, and the rest still load.
void Load() {
  Store& s = S();
  if (s.loaded) return;
  // Set before reading, so a missing or damaged file counts as loaded and is not tried again on
  // each access.
  s.loaded = true;
  s.values.clear();
  const auto path = FilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  auto bytes = SafeFile::Read(path, kMaxFileBytes);
  JsonDocument doc;
  if (!bytes || !ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), doc) ||
      !doc.IsObject()) {
    Log::Error("preferences: " + path.string() + " cannot be read; moved aside, starting empty");
    SafeFile::MoveAside(path);
    return;
  }
  for (const auto& m : doc.GetObject()) {
    const std::string key(m.name.GetString(), m.name.GetStringLength());
    const JsonValue* kind = JsonMember(m.value, "type");
    const JsonValue* v = JsonMember(m.value, "value");
    if (!kind || !kind->IsString() || !v) continue;
    const std::string_view type = kind->GetString();
    if (type == "string" && v->IsString()) s.values[key] = std::string(v->GetString(), v->GetStringLength());
    if (type == "int" && v->IsInt()) s.values[key] = v->GetInt();
    if (type == "float" && v->IsNumber()) s.values[key] = static_cast<float>(v->GetDouble());
  }
}

void Save() {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> w(buffer);
  w.StartObject();
  for (const auto& [key, value] : S().values) {
    w.Key(key.c_str(), static_cast<rapidjson::SizeType>(key.size()));
    w.StartObject();
    w.Key("type");
    if (const auto* str = std::get_if<std::string>(&value)) {
      w.String("string");
      w.Key("value");
      w.String(str->c_str(), static_cast<rapidjson::SizeType>(str->size()));
    } else if (const auto* i = std::get_if<int>(&value)) {
      w.String("int");
      w.Key("value");
      w.Int(*i);
    } else {
      const float f = std::get<float>(value);
      w.String("float");
      w.Key("value");
      // JSON has no infinity or NaN, so such a float is written as 0. The map keeps the original
      // value until the next reload.
      w.Double(std::isfinite(f) ? f : 0.0);
    }
    w.EndObject();
  }
  w.EndObject();
  const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.GetString());
  SafeFile().Write(FilePath(), std::span<const std::uint8_t>(data, buffer.GetSize()));
}

// Kinds are not converted: after SetInt("x", 3), GetFloat("x", 1) returns the fallback 1, although
// HasKey("x") is true.
template <class T>
T Get(std::string_view key, T fallback) {
  Load();
  auto it = S().values.find(key);
  if (it == S().values.end()) return fallback;
  const T* v = std::get_if<T>(&it->second);
  return v ? *v : fallback;
}

// Load must come first: Save writes just what the map holds, so without it the entries already in
// the file would be lost. A value of another kind replaces the old one along with its kind.
void Set(std::string_view key, Value value) {
  Load();
  S().values[std::string(key)] = std::move(value);
  Save();
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}
int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

bool Preferences::HasKey(std::string_view key) {
  Load();
  return S().values.find(key) != S().values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  Load();
  auto it = S().values.find(key);
  // An absent key returns early, which spares a rewrite of the file.
  if (it == S().values.end()) return;
  S().values.erase(it);
  Save();
}

void Preferences::DeleteAll() {
  Load();
  S().values.clear();
  Save();
}

// The old values stay in the map until the next access, when Load clears them before reading.
void Preferences::Reload() { S().loaded = false; }

}  // namespace engine
