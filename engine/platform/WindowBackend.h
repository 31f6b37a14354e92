#pragma once

#include <cstdint>
#include <map>

#include "engine/platform/Backend.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// An SDL window, 540 x 960 portrait, resizable and letterboxed; the GPU renderer when there is one.
// The mouse is finger 0; touch screens give one finger per touch.
class WindowBackend final : public Backend {
 public:
  explicit WindowBackend(const char* title) : title_(title) {}
  ~WindowBackend() override;

  bool Open() override;
  PlatformEvents Poll(long frame) override;
  float FrameDelta() override;
  void Present(World& world, long frame) override;
  Vec2 screenSize() const override { return {540, 960}; }

 private:
  Vec2 ToScreen(float windowX, float windowY) const;
  int FingerFor(std::int64_t sdlFinger, bool create);

  const char* title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::uint64_t lastTicks_ = 0;
  std::map<std::int64_t, int> fingers_;
  bool minimised_ = false;
};

}  // namespace engine
