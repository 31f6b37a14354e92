/*
 * Checks how aboutVersion fills the {version} and {platform} marks of the about text from the
 * static settings in OnlineController. Each case builds its own scene and sets those statics
 * before the call.
 */
#include "game/frame/catchUi.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "online/session/OnlineController.h"

namespace {

TEST(catchUiTest, AboutTextFillsVersionAndPlatform) {
  const GameConfig config{"client", "zgi", "1.4.2"};
  struct Case {
    const char* about;
    const char* platform;
    const GameConfig* config;
    const char* shown;
  };
  // Both {version} marks in the first text are filled. An empty platform reads as iOS, just as
  // "ios" does.
  const Case cases[] = {
      {"v{version} on {platform}, {version}", "android", &config, "v1.4.2 on Android, 1.4.2"},
      {"on {platform}", "ios", &config, "on iOS"},
      {"on {platform}", "", &config, "on iOS"},
      {"No placeholders", "android", &config, "No placeholders"},
      {"v{version}", "android", nullptr, "v{version}"},  // no settings: unchanged
  };
  for (const Case& c : cases) {
    engine::World world;
    engine::GameObject& about = world.CreateObject("About");
    engine::UiText& text = about.AddComponent<engine::UiText>();
    // The case without settings expects the shown text to stay as it was, so the template has to
    // be here as well as in AboutTextOriginal.
    text.text = c.about;
    auto& ui = world.CreateObject("catchUi").AddComponent<catchUi>();
    ui.AboutText = &text;
    ui.AboutTextOriginal = c.about;
    OnlineController::platform = c.platform;
    OnlineController::gameConfig = c.config;
    ui.aboutVersion();
    EXPECT_EQ(text.text, c.shown) << c.about << " / " << c.platform;
  }
  OnlineController::platform = "android";
  // The static points at config, a local of this test, so it must be cleared before config goes
  // out of scope.
  OnlineController::gameConfig = nullptr;
}

}  // namespace
