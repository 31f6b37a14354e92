/*
 * Fills particle settings from JSON by table lookup. ReadField accepts an object and ReadKeys
 * walks its members, finds each name in a key table and calls that row's reader; the emission and
 * shape rows call ReadKeys again with tables of their own. A reader returns false for a malformed
 * value, which ReadKeys turns into a warning, so one bad key does not stop the rest. The range,
 * colour, enum and list readers write their target only after the whole value has been accepted.
 */
#include "engine/fx/ParticleSettingsJson.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
namespace {

// One key of a settings object: reads its value into the target, false when the value is malformed.
template <class Target>
struct KeyReader {
  std::string_view key;
  // The table lambdas capture nothing, which lets them convert to this plain pointer; all they
  // work with comes through the arguments.
  bool (*read)(Target&, const JsonValue&, LoadContext&);
};

// Applies the readers of a table to the members of an object, reporting unknown and malformed keys.
template <class Target, size_t N>
void ReadKeys(Target& target, const JsonValue& v, LoadContext& ctx, const KeyReader<Target> (&table)[N],
              std::string_view where) {
  // The loop follows the JSON members, not the table, so a setting that is absent is not touched.
  // If a key appears twice both values are read in turn, and for a plain value the later valid one
  // stays.
  for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it) {
    const std::string_view key(it->name.GetString(), it->name.GetStringLength());
    bool known = false;
    for (const KeyReader<Target>& reader : table) {
      if (reader.key != key) continue;
      known = true;
      if (!reader.read(target, it->value, ctx))
        ctx.Warn(std::string(where) + ": \"" + std::string(key) + "\" has a value of the wrong kind");
    }
    if (!known) ctx.Warn(std::string(where) + ": unknown key \"" + std::string(key) + "\"");
  }
}

// A single number gives equal ends, which FloatRange::Draw returns without using the generator.
// [1, 3] gives min 1 and max 3; the ends are kept as written, not sorted.
bool ReadRange(FloatRange& out, const JsonValue& v) {
  if (v.IsNumber()) {
    out = FloatRange(static_cast<float>(v.GetDouble()));
    return true;
  }
  // These stay null for other kinds of value, such as an array of three, so one test below refuses
  // them together with missing or non-numeric ends.
  const JsonValue* lo = nullptr;
  const JsonValue* hi = nullptr;
  if (v.IsArray() && v.Size() == 2) {
    lo = &v[0];
    hi = &v[1];
  } else if (v.IsObject()) {
    lo = JsonMember(v, "min");
    hi = JsonMember(v, "max");
  }
  if (!lo || !hi || !lo->IsNumber() || !hi->IsNumber()) return false;
  out = FloatRange(static_cast<float>(lo->GetDouble()), static_cast<float>(hi->GetDouble()));
  return true;
}

// An object is read as a min and max pair, anything else as one colour. Both ends are converted
// before out is assigned, so a bad max cannot leave half a pair behind.
bool ReadColorRange(ColorRange& out, const JsonValue& v) {
  if (v.IsObject()) {
    const JsonValue* lo = JsonMember(v, "min");
    const JsonValue* hi = JsonMember(v, "max");
    if (!lo || !hi) return false;
    auto a = JsonToColor(*lo);
    auto b = JsonToColor(*hi);
    if (!a || !b) return false;
    out = ColorRange(*a, *b);
    return true;
  }
  auto c = JsonToColor(v);
  if (!c) return false;
  out = ColorRange(*c);
  return true;
}

// Names must match exactly, including case. For simulationSpace both "world" and 1 select World,
// since its enumerators count from 0; 1.5 or an unlisted name is refused.
template <class T>
bool ReadEnum(T& out, const JsonValue& v, std::initializer_list<std::pair<std::string_view, T>> names) {
  // A name, or the value's number.
  const bool isName = v.IsString();
  if (!isName && !v.IsInt()) return false;
  // The text may be read only from a string value. For a number it stays empty and the loop
  // compares numbers instead.
  const std::string_view text = isName ? std::string_view(v.GetString(), v.GetStringLength()) : std::string_view();
  for (const auto& [name, value] : names)
    if (isName ? name == text : static_cast<int>(value) == v.GetInt()) {
      out = value;
      return true;
    }
  return false;
}

// One bad entry, such as a count of -1, refuses the whole list and keeps the bursts already in
// out. A fractional count is cut towards zero, 2.9 to 2, and an empty array is valid and removes
// all bursts.
bool ReadBursts(std::vector<ParticleBurst>& out, const JsonValue& v) {
  if (!v.IsArray()) return false;
  std::vector<ParticleBurst> bursts;
  for (const JsonValue& b : v.GetArray()) {
    auto time = JsonNumber(b, "time");
    auto count = JsonNumber(b, "count");
    if (!time || !count || *count < 0) return false;
    bursts.push_back({static_cast<float>(*time), static_cast<int>(*count)});
  }
  out = std::move(bursts);
  return true;
}

bool ReadGradient(ParticleGradient& out, const JsonValue& v) {
  if (!v.IsArray()) return false;
  ParticleGradient gradient;
  for (const JsonValue& k : v.GetArray()) {
    auto time = JsonNumber(k, "time");
    const JsonValue* color = k.IsObject() ? JsonMember(k, "color") : nullptr;
    auto c = color ? JsonToColor(*color) : std::nullopt;
    if (!time || !c) return false;
    gradient.keys.push_back({static_cast<float>(*time), *c});
  }
  // Evaluate searches the keys by time, so keys written at 1 and then 0 must be put in order
  // first. Between other keys, two at the same time keep their written order and make a sudden
  // step.
  gradient.Sort();
  out = std::move(gradient);
  return true;
}

bool ReadCurve(ParticleCurve& out, const JsonValue& v) {
  if (!v.IsArray()) return false;
  ParticleCurve curve;
  for (const JsonValue& k : v.GetArray()) {
    // [0, 1] and {"time": 0, "value": 1} give the same key. An entry in neither form leaves these
    // empty, which refuses the whole curve.
    std::optional<double> time, value;
    if (k.IsArray() && k.Size() == 2 && k[0].IsNumber() && k[1].IsNumber()) {
      time = k[0].GetDouble();
      value = k[1].GetDouble();
    } else if (k.IsObject()) {
      time = JsonNumber(k, "time");
      value = JsonNumber(k, "value");
    }
    if (!time || !value) return false;
    curve.keys.push_back({static_cast<float>(*time), static_cast<float>(*value)});
  }
  curve.Sort();
  out = std::move(curve);
  return true;
}

const KeyReader<ParticleEmission> kEmissionKeys[] = {
    {"enabled", [](ParticleEmission& e, const JsonValue& v, LoadContext& c) { return ReadField(e.enabled, v, c); }},
    {"rateOverTime",
     [](ParticleEmission& e, const JsonValue& v, LoadContext& c) { return ReadField(e.rateOverTime, v, c); }},
    {"bursts", [](ParticleEmission& e, const JsonValue& v, LoadContext&) { return ReadBursts(e.bursts, v); }},
};

const KeyReader<ParticleShape> kShapeKeys[] = {
    {"type",
     [](ParticleShape& s, const JsonValue& v, LoadContext&) {
       return ReadEnum(s.type, v,
                       {{"point", ParticleShapeType::Point},
                        {"circle", ParticleShapeType::Circle},
                        {"sphere", ParticleShapeType::Sphere},
                        {"cone", ParticleShapeType::Cone},
                        {"box", ParticleShapeType::Box},
                        {"edge", ParticleShapeType::Edge}});
     }},
    {"radius", [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.radius, v, c); }},
    {"radiusThickness",
     [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.radiusThickness, v, c); }},
    {"angle", [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.angle, v, c); }},
    {"boxSize", [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.boxSize, v, c); }},
    {"position", [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.position, v, c); }},
    {"rotation", [](ParticleShape& s, const JsonValue& v, LoadContext& c) { return ReadField(s.rotation, v, c); }},
};

using Settings = ParticleSettings;
// Row order has no effect, but each name must appear once, as ReadKeys runs every row that
// matches. A new setting needs a row here, or its key is reported as unknown.
const KeyReader<Settings> kSettingsKeys[] = {
    {"duration", [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.duration, v, c); }},
    {"looping", [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.looping, v, c); }},
    {"playOnAwake", [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.playOnAwake, v, c); }},
    {"startDelay", [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.startDelay, v, c); }},
    {"startLifetime", [](Settings& s, const JsonValue& v, LoadContext&) { return ReadRange(s.startLifetime, v); }},
    {"startSpeed", [](Settings& s, const JsonValue& v, LoadContext&) { return ReadRange(s.startSpeed, v); }},
    {"startSize", [](Settings& s, const JsonValue& v, LoadContext&) { return ReadRange(s.startSize, v); }},
    {"startRotation", [](Settings& s, const JsonValue& v, LoadContext&) { return ReadRange(s.startRotation, v); }},
    {"startColor", [](Settings& s, const JsonValue& v, LoadContext&) { return ReadColorRange(s.startColor, v); }},
    {"gravityModifier",
     [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.gravityModifier, v, c); }},
    {"simulationSpace",
     [](Settings& s, const JsonValue& v, LoadContext&) {
       return ReadEnum(s.simulationSpace, v, {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}});
     }},
    {"simulationSpeed",
     [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.simulationSpeed, v, c); }},
    {"useUnscaledTime",
     [](Settings& s, const JsonValue& v, LoadContext& c) { return ReadField(s.useUnscaledTime, v, c); }},
    {"maxParticles",
     [](Settings& s, const JsonValue& v, LoadContext&) {
       // 0 is accepted; -1 and 2.5 are refused and the former limit stays.
       if (!v.IsInt() || v.GetInt() < 0) return false;
       s.maxParticles = v.GetInt();
       return true;
     }},
    {"seed",
     [](Settings& s, const JsonValue& v, LoadContext&) {
       if (!v.IsUint()) return false;
       s.randomSeed = v.GetUint();
       // Any valid seed, 0 included, turns automatic seeding off. No other key in the table
       // changes this switch.
       s.autoRandomSeed = false;
       return true;
     }},
    {"emission",
     [](Settings& s, const JsonValue& v, LoadContext& c) {
       // ReadKeys can walk only an object, so the kind is checked first. Bad keys inside are
       // reported there under their own heading and do not make the emission value itself
       // malformed.
       if (!v.IsObject()) return false;
       ReadKeys(s.emission, v, c, kEmissionKeys, "particle emission");
       return true;
     }},
    {"shape",
     [](Settings& s, const JsonValue& v, LoadContext& c) {
       if (!v.IsObject()) return false;
       ReadKeys(s.shape, v, c, kShapeKeys, "particle shape");
       return true;
     }},
    {"colorOverLifetime",
     [](Settings& s, const JsonValue& v, LoadContext&) { return ReadGradient(s.colorOverLifetime, v); }},
    {"sizeOverLifetime",
     [](Settings& s, const JsonValue& v, LoadContext&) { return ReadCurve(s.sizeOverLifetime, v); }},
    {"rotationOverLifetime",
     [](Settings& s, const JsonValue& v, LoadContext&) { return ReadRange(s.rotationOverLifetime, v); }},
};

}  // namespace

// Works on out as it stands: keys that are absent keep what the caller put there, so defaults come
// from passing a fresh ParticleSettings. The result is true even when some keys were reported.
bool ReadField(ParticleSettings& out, const JsonValue& v, LoadContext& ctx) {
  if (!v.IsObject()) return false;
  ReadKeys(out, v, ctx, kSettingsKeys, "particle settings");
  return true;
}

}  // namespace engine
