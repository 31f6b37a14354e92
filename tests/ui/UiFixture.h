#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "ui/framework/GuiButton.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/MenuBase.h"

class GuiPopup;
class MainGame;

// A screen that writes every call the stack makes on it into a shared log ("Main:Init", "Main:Toggle 1").
class ProbeScreen : public MenuBase {
 public:
  std::vector<std::string>* log = nullptr;
  int backKeys = 0;
  std::vector<std::string> boundNames;

  void Init() override { Write("Init"); }
  void Toggle(bool active) override {
    Write(active ? "Toggle 1" : "Toggle 0");
    MenuBase::Toggle(active);
  }
  void Resume() override { Write("Resume"); }
  void OnBackKey() override { ++backKeys; }
  void SetBtnCallBack(GuiButton* /*btn*/, const std::string& name) override { boundNames.push_back(name); }

 private:
  void Write(const char* call) {
    if (log) log->push_back(gameObject().name() + ":" + call);
  }
};

// A world with the root component, an orthographic main camera showing 5.4 x 9.6 units on the 540 x 960
// screen (100 pixels a unit, the origin in the middle), and a screen manager with no screens yet. Objects are
// built as a scene is loaded: nothing is created until Start.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture();
  ~UiFixture() override;

  // A hidden screen under the manager; with `animated` its container "Holder" plays gui_slide.
  ProbeScreen& AddScreen(const std::string& name, bool animated = false);
  // The buttons' parent of a screen: its container.
  static engine::GameObject& HolderOf(ProbeScreen& screen) {
    return screen.container ? *screen.container : screen.gameObject();
  }
  // The modal pop-up made from its template (assets/templates/GuiPopup.json), given to the manager.
  GuiPopup& AddPopupFromTemplate();
  // Creates every component, in the order they were added.
  void Start() { world.EndBatch(); }
  // A button object with a renderer and a box collider (centred on `at`, world units), before its screen.
  engine::GameObject& AddButtonObject(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                                      engine::Vec2 size = {1, 1});
  // A look child of a button: a sprite renderer on a child object.
  engine::GameObject& AddLook(engine::GameObject& button, const std::string& name);
  // Screen pixels of a world point of the main camera's plane.
  static engine::Vec2 Pixels(engine::Vec2 world) { return {270 + world.x * 100, 480 + world.y * 100}; }
  static engine::Touch MakeTouch(engine::Vec2 world, engine::TouchPhase phase, engine::Vec2 worldDelta = {});
  // Frames of 1/30 s.
  void Frames(int count);
  std::vector<std::string> TakeLog();
  std::vector<std::string> stackNames() const;
  // Trace lines written since the fixture was made.
  std::vector<std::string> traceLines;

  engine::World world;
  MainGame* root = nullptr;
  engine::GameObject* guiObject = nullptr;
  GuiManager* gui = nullptr;
  std::vector<std::string> log;
};
