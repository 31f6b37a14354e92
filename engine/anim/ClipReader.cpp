/*
 * Turns the JSON description of a clip into an AnimationClip. Parse makes a document from text,
 * Read checks that it is an object, and a ClipBuilder made for that one call does the rest. Tracks
 * and events are read first, then the length is settled from them, and then the events are sorted.
 * A track goes from its property name to a PropertyGroup, its keys are gathered as RawKeys, and
 * these become either one scalar track or one track per axis. Add is the last step for both kinds
 * and refuses a binding the clip already has.
 */
#include "engine/anim/ClipReader.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// A key whose time and interpolation are checked but whose value is still raw JSON, because how to
// read it depends on the property. The pointer refers into the document, which must outlive the
// key. An empty interpolation means that the track's own applies.
struct RawKey {
  float time = 0;
  const JsonValue* value = nullptr;
  std::optional<Interpolation> interpolation;
};

// An unknown name gives nullopt, and the callers react differently: a track falls back to linear,
// while a key makes its whole track be dropped.
std::optional<Interpolation> ParseInterpolation(std::string_view name) {
  if (name == "linear") return Interpolation::Linear;
  if (name == "constant" || name == "step") return Interpolation::Constant;
  if (name == "smooth") return Interpolation::Smooth;
  return std::nullopt;
}

// One property group of a track description: a scalar ("localPosition.x") or a vector shorthand
// ("localPosition", "localEulerAngles", "localScale", "color") that expands into one track per axis.
struct PropertyGroup {
  // In the order of the numbers in a key value: axes[1] takes the second number.
  std::vector<AnimatedProperty> axes;
  bool vector = false;
  bool color = false;
};

// Shorthand names are matched first; other names go to ParseAnimatedProperty and become a group of
// one axis, whose keys are read by AddScalarTrack.
std::optional<PropertyGroup> ParseGroup(std::string_view name) {
  using P = AnimatedProperty;
  if (name == "localPosition") return PropertyGroup{{P::PositionX, P::PositionY, P::PositionZ}, true, false};
  if (name == "localEulerAngles") return PropertyGroup{{P::RotationX, P::RotationY, P::RotationZ}, true, false};
  if (name == "localScale") return PropertyGroup{{P::ScaleX, P::ScaleY, P::ScaleZ}, true, false};
  if (name == "color") return PropertyGroup{{P::ColorR, P::ColorG, P::ColorB, P::ColorA}, true, true};
  if (auto p = ParseAnimatedProperty(name)) return PropertyGroup{{*p}, false, false};
  return std::nullopt;
}

// The numbers of a vector or colour key value.
std::optional<std::vector<float>> VectorValue(const JsonValue& v, bool color) {
  // A colour written as text yields four numbers, so it cannot share a track with three-number
  // lists: AddVectorTracks wants equal sizes.
  if (color && v.IsString()) {
    auto c = JsonToColor(v);
    if (!c) return std::nullopt;
    return std::vector<float>{c->r, c->g, c->b, c->a};
  }
  // Colours take 3 or 4 numbers, other vectors 2 or 3: [1, 2] will do for a position but not for a
  // colour.
  if (!v.IsArray() || v.Size() < (color ? 3u : 2u) || v.Size() > (color ? 4u : 3u)) return std::nullopt;
  std::vector<float> out;
  for (const JsonValue& e : v.GetArray()) {
    if (!e.IsNumber()) return std::nullopt;
    out.push_back(static_cast<float>(e.GetDouble()));
  }
  return out;
}

// Builds one clip. Build moves the result out, so a builder serves a single call; it holds a
// reference to the JSON, which must stay alive until then.
class ClipBuilder {
 public:
  ClipBuilder(const JsonValue& json, std::string name) : json_(json) { clip_->name = std::move(name); }

  std::shared_ptr<AnimationClip> Build() {
    clip_->loop = JsonBool(json_, "loop").value_or(false);
    if (const JsonValue* tracks = JsonMember(json_, "tracks")) {
      if (!tracks->IsArray())
        Warn("\"tracks\" is not a list");
      else
        for (rapidjson::SizeType i = 0; i < tracks->Size(); ++i) ReadTrack((*tracks)[i], i);
    }
    if (const JsonValue* events = JsonMember(json_, "events")) {
      if (!events->IsArray())
        Warn("\"events\" is not a list");
      else
        for (rapidjson::SizeType i = 0; i < events->Size(); ++i) ReadEvent((*events)[i], i);
    }
    // Comes after both lists are read, because the length can depend on them, and before the sort,
    // because it may move event times.
    SetLength();
    // Stable, so events at the same time keep the order of the description. CollectCrossedEvents
    // relies on the rising times.
    std::stable_sort(clip_->events.begin(), clip_->events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return std::move(clip_);
  }

 private:
  void Warn(const std::string& message) const { Log::Warning("clip " + clip_->name + ": " + message); }

  void ReadTrack(const JsonValue& t, rapidjson::SizeType index) {
    const std::string where = "track " + std::to_string(index);
    const auto property = JsonString(t, "property");
    const std::optional<PropertyGroup> group = property ? ParseGroup(*property) : std::nullopt;
    if (!group) {
      Warn(where + ": unknown property \"" + property.value_or("") + "\"");
      return;
    }
    BindingKey key;
    key.path = JsonString(t, "path").value_or("");
    key.component = JsonString(t, "component").value_or("");
    if (group->color && !key.component.empty() && key.component != "SpriteRenderer" && key.component != "WorldText" &&
        key.component != "ScreenText") {
      Warn(where + ": colours are on SpriteRenderer, WorldText or ScreenText, not " + key.component);
      return;
    }
    // Asks about the axis and not group->color, which only the shorthand sets, so a single colour
    // channel gets the default component as well.
    if (IsColor(group->axes.front()) && key.component.empty()) key.component = "SpriteRenderer";
    if (group->axes.front() == AnimatedProperty::Enabled && key.component.empty()) {
      Warn(where + ": \"enabled\" needs a \"component\"");
      return;
    }
    Interpolation interpolation = Interpolation::Linear;
    if (auto name = JsonString(t, "interpolation")) {
      auto parsed = ParseInterpolation(*name);
      if (!parsed) Warn(where + ": unknown interpolation \"" + *name + "\", using linear");
      interpolation = parsed.value_or(Interpolation::Linear);
    }
    std::vector<RawKey> keys;
    if (!ReadKeys(t, where, keys)) return;
    if (group->vector)
      AddVectorTracks(*group, key, keys, interpolation, where);
    else
      AddScalarTrack(key, group->axes.front(), keys, interpolation, where);
  }

  // Fills keys in the order written. One malformed key fails the whole track: the result is false,
  // and keys may then hold those read before it, which ReadTrack ignores.
  bool ReadKeys(const JsonValue& t, const std::string& where, std::vector<RawKey>& keys) const {
    const JsonValue* list = JsonMember(t, "keys");
    if (!list || !list->IsArray() || list->Empty()) {
      Warn(where + ": no \"keys\"");
      return false;
    }
    for (const JsonValue& k : list->GetArray()) {
      RawKey key;
      const JsonValue* time = nullptr;
      const JsonValue* interpolation = nullptr;
      // The short form: [0.5, 3] is the value 3 at 0.5 s, and [0.5, 3, "step"] adds the key's own
      // interpolation. A key that is neither such a list nor an object leaves the pointers null
      // and is rejected by the check below.
      if (k.IsArray() && (k.Size() == 2 || k.Size() == 3)) {
        time = &k[0];
        key.value = &k[1];
        if (k.Size() == 3) interpolation = &k[2];
      } else if (k.IsObject()) {
        time = JsonMember(k, "time");
        key.value = JsonMember(k, "value");
        interpolation = JsonMember(k, "interpolation");
      }
      if (!time || !time->IsNumber() || !key.value) {
        Warn(where + ": a key is not [time, value] or {\"time\", \"value\"}");
        return false;
      }
      key.time = static_cast<float>(time->GetDouble());
      if (interpolation) {
        key.interpolation = interpolation->IsString() ? ParseInterpolation(interpolation->GetString()) : std::nullopt;
        if (!key.interpolation) {
          Warn(where + ": a key has an unknown interpolation");
          return false;
        }
      }
      if (key.time < 0) {
        Warn(where + ": a key before 0 s");
        return false;
      }
      keys.push_back(key);
    }
    return true;
  }

  // Makes one track from the keys. The binding is taken by value so that the property can be
  // filled in, and a bad value returns before Add, which leaves the clip unchanged.
  void AddScalarTrack(BindingKey key, AnimatedProperty property, const std::vector<RawKey>& keys,
                      Interpolation interpolation, const std::string& where) {
    key.property = property;
    ClipTrack track;
    track.target = key;
    std::vector<Keyframe> frames;
    for (const RawKey& k : keys) {
      // A key's own interpolation wins over the track's.
      Keyframe f{k.time, 0, k.interpolation.value_or(interpolation), 0};
      if (property == AnimatedProperty::Sprite) {
        if (!k.value->IsString() && !k.value->IsNull()) {
          Warn(where + ": a sprite key is not a sprite name");
          return;
        }
        // Curves hold floats, so a sprite key stores a position in track.sprites; null is passed
        // on as the empty name.
        f.value = static_cast<float>(SpriteIndex(track, k.value->IsNull() ? std::string() : k.value->GetString()));
      } else if (IsDiscrete(property)) {
        if (!k.value->IsBool() && !k.value->IsNumber()) {
          Warn(where + ": a key of \"" + std::string(AnimatedPropertyName(property)) + "\" is not true or false");
          return;
        }
        // A number counts as true unless it is zero: 0.5 gives 1 and 0 gives 0.
        f.value = (k.value->IsBool() ? k.value->GetBool() : k.value->GetDouble() != 0) ? 1.0f : 0.0f;
      } else {
        if (!k.value->IsNumber()) {
          Warn(where + ": a key value is not a number");
          return;
        }
        f.value = static_cast<float>(k.value->GetDouble());
      }
      // Overrides what the track or key asked for: a value halfway between on and off would have
      // no meaning.
      if (IsDiscrete(property)) f.interpolation = Interpolation::Constant;
      frames.push_back(f);
    }
    track.curve = AnimationCurve(std::move(frames));
    Add(std::move(track));
  }

  // Reads all the values before it builds a track, so one bad key cannot leave some axes in the
  // clip and others out. The values must have equal lengths because each axis takes one number
  // from every key.
  void AddVectorTracks(const PropertyGroup& group, const BindingKey& key, const std::vector<RawKey>& keys,
                       Interpolation interpolation, const std::string& where) {
    // ReadKeys refuses an empty list, so there is a values.front() for the loop over the axes.
    std::vector<std::vector<float>> values;
    for (const RawKey& k : keys) {
      auto v = VectorValue(*k.value, group.color);
      if (!v || (!values.empty() && v->size() != values.front().size())) {
        Warn(where + ": key values must all be lists of " + (group.color ? "3 or 4" : "2 or 3") + " numbers" +
             (group.color ? " or \"#rrggbb\"" : ""));
        return;
      }
      values.push_back(std::move(*v));
    }
    // [x, y] leaves z alone; [r, g, b] leaves alpha alone.
    for (size_t axis = 0; axis < values.front().size(); ++axis) {
      // Keys [0, [1, 2]] and [1, [3, 4]] give an x track with the values 1, 3 and a y track with
      // 2, 4.
      ClipTrack track;
      track.target = key;
      track.target.property = group.axes[axis];
      std::vector<Keyframe> frames;
      for (size_t i = 0; i < keys.size(); ++i)
        frames.push_back({keys[i].time, values[i][axis], keys[i].interpolation.value_or(interpolation), 0});
      track.curve = AnimationCurve(std::move(frames));
      Add(std::move(track));
    }
  }

  // Returns the sprite's position in the track's list, appending it on first use. A null entry
  // counts as the empty name, so keys with null and with an empty name share one slot.
  static int SpriteIndex(ClipTrack& track, const std::string& name) {
    for (size_t i = 0; i < track.sprites.size(); ++i)
      if ((track.sprites[i] ? track.sprites[i]->name() : std::string()) == name) return static_cast<int>(i);
    track.sprites.push_back(name.empty() ? nullptr : Sprites::Get(name));
    return static_cast<int>(track.sprites.size()) - 1;
  }

  // Vector axes arrive here one by one, so a clash drops just that axis: after a track for
  // localPosition.x, a localPosition track still adds its y and z.
  void Add(ClipTrack track) {
    for (const ClipTrack& other : clip_->tracks)
      if (other.target == track.target) {
        Warn("two tracks for " + track.target.Describe() + "; the later one is left out");
        return;
      }
    clip_->tracks.push_back(std::move(track));
  }

  void ReadEvent(const JsonValue& e, rapidjson::SizeType index) {
    const std::string where = "event " + std::to_string(index);
    auto time = JsonNumber(e, "time");
    auto function = JsonString(e, "function");
    if (!time || !function || function->empty()) {
      Warn(where + ": needs \"time\" and \"function\"");
      return;
    }
    AnimationEvent event;
    event.time = static_cast<float>(*time);
    event.function = *function;
    MethodArg& arg = event.argument;
    // "text" is a second spelling, tried when "string" yields nothing.
    auto text = JsonString(e, "string");
    if (!text) text = JsonString(e, "text");
    const auto number = JsonNumber(e, "float");
    const JsonValue* integer = JsonMember(e, "int");
    // Costs the event its integer argument only; the event itself is still added.
    if (integer && !integer->IsInt()) Warn(where + ": \"int\" is not an integer");
    // The argument has one kind, and the later checks overwrite it: with a string, a float and an
    // int all given it ends as Int, although the other two values are stored too.
    if (text) {
      arg.kind = MethodArg::Kind::Text;
      arg.textValue = *text;
    }
    if (number) {
      arg.kind = MethodArg::Kind::Float;
      arg.floatValue = static_cast<float>(*number);
    }
    if (integer && integer->IsInt()) {
      arg.kind = MethodArg::Kind::Int;
      arg.intValue = integer->GetInt();
    }
    clip_->events.push_back(std::move(event));
  }

  // A positive "length" wins even when it is shorter than the last key; otherwise the clip ends at
  // its last key or event. With keys up to 1 s and an event at 1.5 s the length is 1.5; adding
  // "length": 1 makes it 1 and moves the event to 1 s.
  void SetLength() {
    // Starting at 0 keeps the length from going negative when events lie before 0, so the clamp
    // below has a valid range.
    float last = 0;
    for (const ClipTrack& t : clip_->tracks) last = std::max(last, t.curve.lastKeyTime());
    for (const AnimationEvent& e : clip_->events) last = std::max(last, e.time);
    const auto length = JsonNumber(json_, "length");
    clip_->length = length && *length > 0 ? static_cast<float>(*length) : last;
    for (AnimationEvent& e : clip_->events) {
      if (e.time >= 0 && e.time <= clip_->length) continue;
      Warn("event " + e.function + " at " + std::to_string(e.time) + " s is outside the clip; moved inside");
      e.time = std::clamp(e.time, 0.0f, clip_->length);
    }
  }

  const JsonValue& json_;
  std::shared_ptr<AnimationClip> clip_ = std::make_shared<AnimationClip>();
};

}  // namespace

// The type is checked before the builder is made, because the builder looks up members on the
// value straight away.
std::shared_ptr<AnimationClip> ClipReader::Read(const JsonValue& json, std::string name) {
  if (!json.IsObject()) {
    Log::Warning("clip " + name + ": not a JSON object");
    return nullptr;
  }
  return ClipBuilder(json, std::move(name)).Build();
}

std::shared_ptr<AnimationClip> ClipReader::Parse(std::string_view text, std::string name) {
  // Has to live until Read returns, since the builder and its RawKeys point into it.
  JsonDocument document;
  std::string error;
  if (!ParseJson(text, document, &error)) {
    Log::Warning("clip " + name + ": " + error);
    return nullptr;
  }
  return Read(document, std::move(name));
}

}  // namespace engine
