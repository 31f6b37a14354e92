/*
 * Caches parsed clips and controllers by name in two maps shared by the whole program. A lookup
 * returns the cached entry or else reads, parses and stores the file, while the Add functions
 * store parsed text directly. Parsing a controller hands the reader a lookup into the clip cache,
 * so both kinds share the same clip objects. No lock is taken, so calls must not overlap across
 * threads.
 */
#include "engine/anim/AnimationLibrary.h"

#include <map>

#include "engine/anim/ClipReader.h"
#include "engine/anim/ControllerReader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

// std::less<> lets find take a string_view without building a string.
struct Library {
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// The text of assets/animations/<name><suffix>; nullopt (logged) when it cannot be read.
std::optional<std::string> ReadAsset(std::string_view name, const char* suffix) {
  const std::string file = std::string(name) + suffix;
  // The name is checked before it becomes part of a path.
  if (!Resources::IsSafeName(name)) {
    Log::Warning("animation name \"" + std::string(name) + "\" leaves the animations folder");
    return std::nullopt;
  }
  auto text = Resources::ReadFile((Paths::assetsDir() / "animations" / file).string());
  if (!text) Log::Warning("no animation file animations/" + file);
  return text;
}

std::shared_ptr<const AnimatorController> ParseController(std::string name, std::string_view text) {
  return ControllerReader::Parse(text, std::move(name),
                                 [](std::string_view clip) { return AnimationLibrary::Clip(clip); });
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(std::string_view name) {
  Library& lib = TheLibrary();
  if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second;
  std::shared_ptr<const AnimationClip> clip;
  if (auto text = ReadAsset(name, ".clip.json")) clip = ClipReader::Parse(*text, std::string(name));
  // A null result is stored too, so a missing file is tried and logged once, until AddClip or
  // Clear changes the entry.
  lib.clips.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::Controller(std::string_view name) {
  Library& lib = TheLibrary();
  if (auto it = lib.controllers.find(name); it != lib.controllers.end()) return it->second;
  std::shared_ptr<const AnimatorController> controller;
  if (auto text = ReadAsset(name, ".controller.json")) controller = ParseController(std::string(name), *text);
  lib.controllers.emplace(std::string(name), controller);
  return controller;
}

// Parsing comes before the map is touched, so a bad text leaves the previous entry in place.
// Holders of a replaced clip keep the old one.
bool AnimationLibrary::AddClip(std::string name, std::string_view json) {
  std::shared_ptr<const AnimationClip> clip = ClipReader::Parse(json, name);
  if (!clip) return false;
  TheLibrary().clips[std::move(name)] = std::move(clip);
  return true;
}

bool AnimationLibrary::AddController(std::string name, std::string_view json) {
  std::shared_ptr<const AnimatorController> controller = ParseController(name, json);
  if (!controller) return false;
  TheLibrary().controllers[std::move(name)] = std::move(controller);
  return true;
}

// Only the library's references go; clips and controllers held elsewhere live on, and the next
// lookup reads the file again.
void AnimationLibrary::Clear() {
  Library& lib = TheLibrary();
  lib.clips.clear();
  lib.controllers.clear();
}

}  // namespace engine
