/*
 * Builds the world that the hero tests run in and steps it one fixed frame at a time. The
 * constructor first resets the process-wide clocks, input and flags, then registers the component
 * types, makes the camera and touch dispatcher, instantiates the hero and runs one frame. The
 * destructor gives back the random source and resets the same state, so one test leaves nothing
 * behind for the next.
 */
#include "tests/game/hero/HeroTestScene.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SortingLayers.h"
#include "game/frame/GameBehaviour.h"
#include "game/hero/HeroComponents.h"

namespace hero_test {

namespace {

void ResetProcessState() {
  engine::Time::Reset();
  engine::Time::setFixedDeltaTime(HeroTestScene::kStep);
  engine::Input::Reset();
  engine::Input::SetScreenSize({540, 960});
  GameBehaviour::sGameEnded = true;
  GameBehaviour::sGamePaused = false;
  GameBehaviour::sGameFreezed = false;
  TreeController::isMaxRight = false;
  TreeController::isMaxLeft = false;
}

}  // namespace

HeroTestScene::HeroTestScene() {
  ResetProcessState();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  engine::SortingLayers::LoadFromAssets();
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  RegisterHeroComponents();
  world.MakeCurrent();

  camera = &world.CreateObject("PlayCamera");
  camera->transform().setLocalPosition({0, 0, TreeController::kCameraBaseZ});
  auto& cam = camera->AddComponent<engine::Camera>();
  cam.orthographic = false;
  cam.fieldOfView = 56.14f;
  cam.backgroundColor = {0.55f, 0.78f, 0.93f, 1};
  touchInput = &world.CreateObject("TouchInput").AddComponent<TouchInput>();

  hero = engine::SceneLoader::Instantiate(world, "Hero", {0, 0, 0}, {0, 0, 0});
  // A failed load leaves tree and panda null, so fixtures assert on them before use.
  if (hero) {
    if (auto* t = hero->transform().Find("Zunkaroo")) tree = t->gameObject().GetComponent<TreeController>();
    if (tree) panda = tree->panda;
  }
  Frame();
}

HeroTestScene::~HeroTestScene() {
  if (randomReplaced_) engine::Random::SetSource(std::move(previousRandom_));
  ResetProcessState();
}

void HeroTestScene::Frame() { world.Step(kStep); }

void HeroTestScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Adding 0.5 rounds to the nearest frame: 0.55 s gives 33 frames even if the division lands
// slightly below.
void HeroTestScene::RunSeconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

QueuedRandom& HeroTestScene::ScriptRandom(std::deque<int> values) {
  auto source = std::make_unique<QueuedRandom>(std::move(values));
  QueuedRandom& ref = *source;
  auto previous = engine::Random::SetSource(std::move(source));
  // Only the first call keeps what it replaced, the source from before the scene. A later call
  // destroys the earlier queue, so a reference returned before it must not be used again.
  if (!randomReplaced_) previousRandom_ = std::move(previous);
  randomReplaced_ = true;
  return ref;
}

engine::Touch HeroTestScene::MakeTouch(int finger, float x, float y, engine::TouchPhase phase) const {
  engine::Touch t;
  t.fingerId = finger;
  t.position = {x, y};
  t.phase = phase;
  return t;
}

}  // namespace hero_test
