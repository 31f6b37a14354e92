/*
 * Runs the game in an SDL window: it creates the window and renderer, feeds input, paces frames
 * and shows the drawn scene. Open must succeed before the other calls, since they use the window,
 * the renderer and the starting time it sets up. Poll sends pointer and key events straight to
 * Input and returns just quit, pause and resume to its caller. It also tracks the minimised state,
 * which Present reads to skip drawing. Positions passed on have y pointing up, while SDL's points
 * down.
 */
#include "engine/platform/WindowBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/SceneRenderer.h"

namespace engine {
namespace {

// In seconds. A longer stall is reported as this much, so game time does not leap after a pause or
// a slow load.
constexpr float kMaxFrameDelta = 0.1f;

// Escape and Android's back key both become Back. Digits and letters are mapped by offset, SDLK_3
// to Alpha0 + 3, which relies on KeyCode keeping each of those ranges contiguous and in order.
KeyCode MapKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Back;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    default:
      break;
  }
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  return KeyCode::None;
}

}  // namespace

// The renderer goes before the window it draws to. Each pointer is checked because Open can fail
// after creating just some of them.
WindowBackend::~WindowBackend() {
  if (renderer_) {
    SDL_DestroyRenderer(renderer_);
    GpuTexture::RendererDestroyed();
  }
  if (window_) SDL_DestroyWindow(window_);
}

bool WindowBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("SDL video: ") + SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Makes Android deliver the back button as a key event, which MapKey turns into Back, instead of
  // leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  const Vec2 size = screenSize();
  window_ = SDL_CreateWindow(title_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                             static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error(std::string("window: ") + SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to software drawing where no accelerated renderer can be created.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    Log::Error(std::string("renderer: ") + SDL_GetError());
    return false;
  }
  GpuTexture::RendererCreated(renderer_);
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(size.x), static_cast<int>(size.y));
  // Taken last, so the first FrameDelta does not count the time spent opening the window.
  lastTicks_ = SDL_GetTicks64();
  return true;
}

// SDL undoes the scaling and the letterbox borders, then y is flipped: a logical y of 200 becomes
// 960 - 200 = 760.
Vec2 WindowBackend::ToScreen(float windowX, float windowY) const {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer_, static_cast<int>(windowX), static_cast<int>(windowY), &lx, &ly);
  return {lx, screenSize().y - ly};
}

// Gives each SDL touch the smallest free id from 1 up. With ids 1 and 2 down, lifting 1 frees it,
// and the next touch gets 1 again. Without create, an unknown touch yields -1 and is not recorded.
int WindowBackend::FingerFor(std::int64_t sdlFinger, bool create) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  int id = 1;  // 0 is the mouse
  for (;;) {
    bool used = std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; });
    if (!used) break;
    ++id;
  }
  fingers_[sdlFinger] = id;
  return id;
}

PlatformEvents WindowBackend::Poll(long) {
  PlatformEvents events;
  SDL_Event e;
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        events.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        events.pause = true;
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        events.resume = true;
        break;
      case SDL_WINDOWEVENT:
        // The minimised_ flag pairs each pause with one resume. SDL also sends SHOWN when a window
        // first appears, and that must not count as a resume.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
          minimised_ = true;
          events.pause = true;
        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                   minimised_) {
          minimised_ = false;
          events.resume = true;
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // The button may be released while another window has the focus, so the mouse pointer is
          // cancelled here rather than left pressed.
          Input::PointerCancel(0);
        }
        break;
      // With a logical size set, SDL already reports mouse positions in logical pixels, so just
      // the y flip remains.
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes from touches are left to the finger events.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::PointerDown(0, {static_cast<float>(e.button.x), screenSize().y - static_cast<float>(e.button.y)});
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          Input::PointerMove(0, {static_cast<float>(e.motion.x), screenSize().y - static_cast<float>(e.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::PointerUp(0, {static_cast<float>(e.button.x), screenSize().y - static_cast<float>(e.button.y)});
        break;
      case SDL_FINGERDOWN:
        Input::PointerDown(FingerFor(e.tfinger.fingerId, true),
                           ToScreen(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH)));
        break;
      case SDL_FINGERMOTION:
        if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0)
          Input::PointerMove(id, ToScreen(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH)));
        break;
      case SDL_FINGERUP:
        if (int id = FingerFor(e.tfinger.fingerId, false); id >= 0) {
          Input::PointerUp(id, ToScreen(e.tfinger.x * static_cast<float>(windowW), e.tfinger.y * static_cast<float>(windowH)));
          // Erased after PointerUp has used the id, so that a later touch can take it.
          fingers_.erase(e.tfinger.fingerId);
        }
        break;
      case SDL_KEYDOWN:
        // Auto-repeat is dropped, so holding a key counts as one press.
        if (!e.key.repeat) Input::KeyDown(MapKey(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::KeyUp(MapKey(e.key.keysym.sym));
        break;
      default:
        break;
    }
  }
  SDL_DisableScreenSaver();
  return events;
}

float WindowBackend::FrameDelta() {
  // Hold the target frame rate, then measure the real time the frame took.
  const int fps = std::max(1, Application::targetFrameRate());
  // Whole milliseconds, rounded down: 60 fps gives 16 and 30 fps gives 33. If 10 ms of 16 have
  // passed, the delay is 6.
  const std::uint64_t frameMs = 1000u / static_cast<std::uint64_t>(fps);
  std::uint64_t now = SDL_GetTicks64();
  if (now - lastTicks_ < frameMs) {
    SDL_Delay(static_cast<Uint32>(frameMs - (now - lastTicks_)));
    // Read again because SDL_Delay may sleep longer than asked, and the delta must cover the real
    // time.
    now = SDL_GetTicks64();
  }
  const float delta = std::min(kMaxFrameDelta, static_cast<float>(now - lastTicks_) / 1000.0f);
  lastTicks_ = now;
  return delta;
}

void WindowBackend::Present(World& world, long) {
  if (minimised_) return;
  SceneRenderer::Draw(world, renderer_, screenSize());
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
