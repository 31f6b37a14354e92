#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/HeadlessScript.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// No window and no audio device: a fixed frame time, input from a script, and frames drawn with
// SDL's software renderer only when a screenshot of them is asked for.
class HeadlessBackend final : public Backend {
 public:
  struct Options {
    float frameTime = 1.0f / 30.0f;
    HeadlessScript script;
    std::map<long, std::string> screenshots;  // frame -> PNG path
    bool drawEveryFrame = false;              // for benchmarks
  };

  explicit HeadlessBackend(Options options);
  ~HeadlessBackend() override;

  bool Open() override;
  PlatformEvents Poll(long frame) override;
  float FrameDelta() override { return options_.frameTime; }
  void Present(World& world, long frame) override;
  Vec2 screenSize() const override { return {540, 960}; }

  // The world is needed to aim taps at objects.
  void SetWorld(World* world) { world_ = world; }

 private:
  void Apply(const ScriptEvent& event, PlatformEvents& events);

  Options options_;
  World* world_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<Vec2> tapsToRelease_;  // taps lift on the frame after they land
};

}  // namespace engine
