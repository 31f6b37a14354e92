/*
 * Brings the engine up in a fixed order, runs the frame loop and shuts everything down again.
 * Folders, seed and trace are settled before any asset is read, and component types are registered
 * before a scene is loaded. The mixer, world and back end live in an inner block of RunGame, so
 * they are gone before fonts and SDL shut down. A failed start gives exit code 1.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "app/GameComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/WindowBackend.h"
#include "engine/render/Fonts.h"
#include "engine/render/SortingLayers.h"

#ifndef MORVO_ASSETS_DIR
#define MORVO_ASSETS_DIR "assets"
#endif

namespace {

constexpr const char* kAppName = "morvo-zunkaroo";
// The stalk's bend and the rocks' fall are tuned to this physics step.
constexpr float kFixedStep = 1.0f / 60.0f;

// The assets folder comes from the command line first, then from a non-empty environment variable,
// then from the path compiled in under the same name. The data folder has only the option and a
// default derived from kAppName.
void SetUpFolders(const CommandLine& cl) {
  const char* envAssets = std::getenv("MORVO_ASSETS_DIR");
  engine::Paths::SetAssetsDir(!cl.assetsDir.empty() ? cl.assetsDir
                              : envAssets && *envAssets ? envAssets
                                                        : MORVO_ASSETS_DIR);
  engine::Paths::SetDataDir(cl.dataDir.empty() ? engine::Paths::DefaultDataDir(kAppName)
                                               : std::filesystem::path(cl.dataDir));
}

// A null result always comes with ok set to false, and only an unreadable script causes it. The
// script and screenshots are used by the headless back end alone; a windowed run ignores both.
std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& cl, engine::World& world, bool& ok) {
  ok = true;
  if (!cl.headless) return std::make_unique<engine::WindowBackend>("Morvo Zunkaroo");
  engine::HeadlessBackend::Options options;
  options.screenshots = cl.screenshots;
  if (!cl.scriptPath.empty()) {
    std::string error;
    auto script = engine::HeadlessScript::Load(cl.scriptPath, &error);
    if (!script) {
      engine::Log::Error(error);
      ok = false;
      return nullptr;
    }
    options.script = std::move(*script);
  }
  auto backend = std::make_unique<engine::HeadlessBackend>(std::move(options));
  backend->SetWorld(&world);
  return backend;
}

// The window plays on the sound card; a headless run mixes on a null device, unless SDL's disk
// driver is asked for (it writes what would be heard to a file).
std::unique_ptr<engine::AudioDevice> MakeAudioDevice(bool headless) {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // The null test has to come first, because a string_view must not be built from a null pointer.
  const bool disk = driver && std::string_view(driver) == "disk";
  if (headless && !disk) return std::make_unique<engine::NullAudioDevice>();
  return std::make_unique<engine::SdlAudioDevice>();
}

}  // namespace

int RunGame(const CommandLine& cl) {
  SetUpFolders(cl);
  engine::Application::setHeadless(cl.headless);
  if (cl.seed) {
    engine::Random::Seed(*cl.seed);
    // The particle seeds keep only the low 32 bits of the seed, so 4294967297 seeds them with 1
    // while Random gets the full value.
    engine::ParticleSystem::ResetAutoSeeds(static_cast<std::uint32_t>(*cl.seed));
  }
  if (!cl.tracePath.empty() && !engine::Trace::OpenFile(cl.tracePath)) return 1;
  // Zero starts no SDL subsystem here; video and audio have to be started by the code that uses
  // them.
  if (SDL_Init(0) != 0) {
    engine::Log::Error(std::string("SDL: ") + SDL_GetError());
    return 1;
  }
  engine::Time::Reset();
  engine::Time::setFixedDeltaTime(kFixedStep);
  RegisterGameComponents();
  engine::SortingLayers::LoadFromAssets();
  engine::Physics2D::LoadLayerCollisions();
  if (!engine::SceneManager::LoadBuildList()) return 1;

  int code = 0;
  {
    // Locals are destroyed in reverse order, so the order of declaration matters: the back end
    // holds a pointer to the world and goes first, and the world, whose Animate system captures
    // the mixer by reference, goes before the mixer.
    engine::AudioMixer mixer(MakeAudioDevice(cl.headless));
    engine::AudioTraceListener audioTrace;
    mixer.setEventListener(&audioTrace);
    engine::Audio::SetMixer(&mixer);
    engine::World world;
    // The step's own delta is ignored in favour of unscaled time, so sound keeps running while the
    // time scale is 0.
    world.AddSystem(engine::FramePhase::Animate,
                    [&mixer](float) { mixer.Advance(engine::Time::unscaledDeltaTime()); });
    bool ok = false;
    std::unique_ptr<engine::Backend> backend = MakeBackend(cl, world, ok);
    // ok must be tested first, since backend is null when it is false.
    if (!ok || !backend->Open()) {
      code = 1;
    } else if (!engine::SceneManager::LoadScene(world, 0)) {
      code = 1;
    } else {
      engine::RunFrames(world, *backend, cl.frames);
    }
  }
  engine::Audio::SetMixer(nullptr);
  engine::Fonts::Shutdown();
  engine::Trace::Close();
  SDL_Quit();
  return code;
}
