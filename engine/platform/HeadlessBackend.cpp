/*
 * Runs frames without a window, feeding Input from a script and drawing into a surface in memory.
 * Open makes the surface and its renderer only when the options ask for pictures or drawing;
 * without them Present returns at once. For each frame, Poll first lifts the fingers of earlier
 * taps and then applies the scripted events, and Present saves the screenshot planned for that
 * frame number.
 */
#include "engine/platform/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/ObjectLocator.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {
// The finger that scripted taps use; scripted touches default to finger 0 like a mouse.
constexpr int kTapFinger = 0;
}  // namespace

HeadlessBackend::HeadlessBackend(Options options) : options_(std::move(options)) {}

HeadlessBackend::~HeadlessBackend() {
  // The renderer draws into surface_, so it has to go before the surface is freed.
  if (renderer_) {
    SDL_DestroyRenderer(renderer_);
    GpuTexture::RendererDestroyed();
  }
  if (surface_) SDL_FreeSurface(surface_);
}

bool HeadlessBackend::Open() {
  if (options_.screenshots.empty() && !options_.drawEveryFrame) return true;
  const Vec2 size = screenSize();
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface_) {
    Log::Error(std::string("headless surface: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("software renderer: ") + SDL_GetError());
    return false;
  }
  GpuTexture::RendererCreated(renderer_);
  return true;
}

void HeadlessBackend::Apply(const ScriptEvent& e, PlatformEvents& events) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::TouchBegin:
      Input::PointerDown(e.fingerId, e.position);
      break;
    case K::TouchMove:
      Input::PointerMove(e.fingerId, e.position);
      break;
    case K::TouchEnd:
      Input::PointerUp(e.fingerId, e.position);
      break;
    case K::Tap:
      Input::PointerDown(kTapFinger, e.position);
      // The press is kept until the next Poll lifts it, so the world steps once with the finger
      // down: pressed in frame 5, released in frame 6.
      tapsToRelease_.push_back(e.position);
      break;
    case K::TapObject: {
      GameObject* object = world_ ? ObjectLocator::FindByName(*world_, e.objectName) : nullptr;
      // A null world_ also leaves object null, so world_ is dereferenced only when set.
      auto point = object ? ObjectLocator::ScreenCentre(*world_, *object, screenSize()) : std::nullopt;
      if (!point) {
        Log::Warning("tap-object: no visible object \"" + e.objectName + "\"");
        TraceEvent("tap_object_missed").Set("name", e.objectName);
        break;
      }
      Input::PointerDown(kTapFinger, *point);
      tapsToRelease_.push_back(*point);
      break;
    }
    case K::Key:
      // Unlike a tap, a key goes down and up within the same Poll.
      Input::KeyDown(e.key);
      Input::KeyUp(e.key);
      break;
    case K::AppPause:
      events.pause = true;
      break;
    case K::AppResume:
      events.resume = true;
      break;
    case K::Quit:
      events.quit = true;
      break;
  }
}

PlatformEvents HeadlessBackend::Poll(long frame) {
  PlatformEvents events;
  // Releases come before this frame's events, so a new tap finds the finger already lifted.
  for (const Vec2& p : tapsToRelease_) Input::PointerUp(kTapFinger, p);
  tapsToRelease_.clear();
  for (const ScriptEvent& e : options_.script.EventsAt(frame)) Apply(e, events);
  return events;
}

void HeadlessBackend::Present(World& world, long frame) {
  auto shot = options_.screenshots.find(frame);
  const bool wanted = shot != options_.screenshots.end();
  // A missing renderer means Open had nothing to draw for; otherwise only frames with a screenshot
  // are drawn, unless drawEveryFrame is set.
  if (!renderer_ || (!wanted && !options_.drawEveryFrame)) return;
  SceneRenderer::Draw(world, renderer_, screenSize());
  SDL_RenderPresent(renderer_);
  if (!wanted) return;
  // The software renderer's target is surface_ itself, so the picture can be saved from it without
  // reading pixels back.
  if (IMG_SavePNG(surface_, shot->second.c_str()) != 0) {
    Log::Error("screenshot " + shot->second + ": " + IMG_GetError());
  } else {
    TraceEvent("screenshot").Set("path", shot->second);
  }
}

}  // namespace engine
