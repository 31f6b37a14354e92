/*
 * Builds the small world the UI tests run in and gives them helpers for screens, buttons, touches
 * and time. The constructor opens a batch, the derived fixture adds its objects, and Start closes
 * the batch and creates the components; after that tests send touches and step frames. Screens
 * share one log through a pointer, and the trace sink writes into the fixture, so both depend on
 * the fixture staying alive.
 */
#include "tests/ui/UiFixture.h"

#include "engine/anim/AnimationComponents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/MainGame.h"
#include "ui/framework/GuiTransitionAnimator.h"
#include "ui/framework/UiFrameworkComponents.h"
#include "ui/popups/GuiPopup.h"

UiFixture::UiFixture() {
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  RegisterUiFrameworkComponents();
  // Time, paths, input and the trace sink are global, so each test sets them again and does not
  // inherit them from the one before.
  engine::Time::Reset();
  engine::Paths::SetAssetsDir(MORVO_ASSETS_DIR);
  engine::Input::SetScreenSize({540, 960});
  engine::Trace::SetSink([this](const std::string& line) { traceLines.push_back(line); });
  world.MakeCurrent();
  world.BeginBatch();
  engine::GameObject& rootObject = world.CreateObject("MainGame");
  root = &rootObject.AddComponent<MainGame>();
  root->setEnabled(false);  // its first frame would push "Main"
  engine::GameObject& cameraObject = world.CreateObject("Camera");
  cameraObject.transform().setPosition({0, 0, -10});
  engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // Half the visible height: 960 pixels / (2 * 4.8) = 100 pixels a unit, the scale Pixels and
  // MakeTouch rely on.
  camera.orthographicSize = 4.8f;
  guiObject = &world.CreateObject("GuiManager");
  gui = &guiObject->AddComponent<GuiManager>();
}

UiFixture::~UiFixture() {
  // The sink captured this fixture, so it has to go before the fixture's members are destroyed.
  engine::Trace::SetSink({});
  // Tests that pause the game leave the scale at 0.
  engine::Time::setTimeScale(1);
}

ProbeScreen& UiFixture::AddScreen(const std::string& name, bool animated) {
  // The object's name is also the key by which tests push and find the screen.
  engine::GameObject& object = world.CreateObject(name, guiObject);
  engine::GameObject* holder = nullptr;
  if (animated) {
    holder = &world.CreateObject("Holder", &object);
    holder->AddComponent<engine::Animator>().setController("gui_slide");
  }
  ProbeScreen& screen = object.AddComponent<ProbeScreen>();
  screen.setEnabled(false);
  screen.log = &log;
  if (holder) {
    // Links the holder's animation back to the screen, so that the end of a transition reaches it.
    holder->AddComponent<GuiTransitionAnimator>().menuListener = &screen;
    // Without a container HolderOf falls back to the screen's own object, so buttons then hang
    // directly under it.
    screen.container = holder;
  }
  return screen;
}

GuiPopup& UiFixture::AddPopupFromTemplate() {
  engine::GameObject* object = engine::SceneLoader::Instantiate(world, "GuiPopup", {}, {});
  EXPECT_NE(object, nullptr);
  // The manager needs this pointer before a test adds its first request.
  gui->popup = object->GetComponent<GuiPopup>();
  return *gui->popup;
}

engine::GameObject& UiFixture::AddButtonObject(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                               engine::Vec2 size) {
  engine::GameObject& object = world.CreateObject(name, &parent);
  // Set after parenting and in world space, so the button lies at the given point wherever its
  // parent is.
  object.transform().setPosition({at.x, at.y, 0});
  object.AddComponent<engine::SpriteRenderer>();
  object.AddComponent<engine::BoxCollider2D>().size = size;
  return object;
}

engine::GameObject& UiFixture::AddLook(engine::GameObject& button, const std::string& name) {
  engine::GameObject& object = world.CreateObject(name, &button);
  object.AddComponent<engine::SpriteRenderer>();
  return object;
}

engine::Touch UiFixture::MakeTouch(engine::Vec2 at, engine::TouchPhase phase, engine::Vec2 worldDelta) {
  engine::Touch touch;
  // One fixed finger, so that began, moved and ended touches count as a single gesture.
  touch.fingerId = 1;
  touch.position = Pixels(at);
  // A distance needs only the scale and not the screen centre: 1 unit up is (0, 100), while the
  // point (0, 1) is pixel (270, 580).
  touch.deltaPosition = worldDelta * 100;
  touch.phase = phase;
  return touch;
}

void UiFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Step(1.0f / 30);
}

std::vector<std::string> UiFixture::TakeLog() {
  std::vector<std::string> taken;
  // Swapping empties the log but keeps the same vector object, so the pointers held by the screens
  // stay valid.
  taken.swap(log);
  return taken;
}

std::vector<std::string> UiFixture::stackNames() const {
  std::vector<std::string> names;
  // Runs from the bottom of the stack to the top; a screen pushed twice is listed twice.
  for (const MenuBase* menu : gui->menuStack) names.push_back(menu->gameObject().name());
  return names;
}
