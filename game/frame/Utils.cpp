/*
 * Fits text and sizes to the screen, words the time left until a target, and keeps one shared
 * connection flag. ConnectivityDelegateCB is the flag's writer here; CheckInternetPresent reads it
 * and makes no network request of its own. When the flag changes, a routine started on MainGame
 * waits about half a second, then passes the state to the open menu and starts the social service
 * if that is still to be done.
 */
#include "game/frame/Utils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/serial/Utf8.h"
#include "game/frame/MainGame.h"
#include "game/frame/catchUtil.h"
#include "online/social/SocialManager.h"
#include "ui/framework/GuiManager.h"
#include "ui/popups/Popup.h"

int Utils::GetFontScale(int originalSize) { return GetFontScale(originalSize, engine::Input::screenSize().y); }

int Utils::GetFontScale(int originalSize, float screenHeight) {
  const float factor = screenHeight * (1.0f / 2560.0f);
  // Size 40 on a screen 1920 high gives 30. Size 5 at 1280 gives 2.5, which nearbyint in its
  // default rounding mode takes to 2.
  return static_cast<int>(std::nearbyint(static_cast<float>(originalSize) * factor));
}

std::string Utils::FitLongStr(std::string_view name, int maxSize) {
  // Characters are code points; bad bytes count as the end of the text.
  const size_t length = engine::Utf8::CodePointCount(name).value_or(name.size());
  // A negative maxSize counts as 0; cast unclamped, it would become a huge length and let every
  // name through.
  if (length <= static_cast<size_t>(std::max(0, maxSize))) return std::string(name);
  return std::string(engine::Utf8::TruncateCodePoints(name, static_cast<size_t>(std::max(0, maxSize - 3)))) + "...";
}

std::string Utils::FitFirstName(std::string_view name) {
  const size_t blank = name.find(' ');
  // A blank at index 0 would leave an empty first word, so such a name comes back whole.
  if (blank == std::string_view::npos || blank == 0) return std::string(name);
  // "Bartholomew Fox" gives "Bartholomew", 11 characters, which is cut to "Barthol...".
  return FitLongStr(name.substr(0, blank), 10);
}

bool Utils::CheckInternetPresent() {
  if (hasInternetConnection) return true;
  if (GuiManager::Instance) {
    GuiManager::Instance->AddPopup(Popup(
        Popup::CONFIRM, "No Internet",
        "No Internet connection available, Please make sure your device is connected to the Internet", "Ok",
        [] {
          // Runs later than the check above, so the manager is looked up again.
          if (GuiManager::Instance) GuiManager::Instance->CloseCurrentPopup();
        },
        "Back", nullptr));
  }
  return false;
}

void Utils::ConnectivityDelegateCB(int type) {
  const bool connected = type > 0;
  // Sources may repeat themselves; only a change goes on. As the flag starts false, a first report
  // of no connection ends here.
  if (connected == hasInternetConnection) return;
  hasInternetConnection = connected;
  common::catchUtil::log("UpdateConnection changed");
  if (MainGame::Instance) MainGame::Instance->StartCoroutine(OnInternetChanged(), "OnInternetChanged");
}

engine::Routine Utils::OnInternetChanged() {
  float waited = 0;
  for (;;) {
    if (waited >= 0.5f) break;
    // Unscaled time lets the wait finish even while game time is slowed or stopped.
    waited += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
  // The flag is read after the wait, so a connection that flipped back meanwhile is reported as it
  // stands now.
  common::catchUtil::log(std::string("OnInternetChanged hasInternetConnection: ") +
                         (hasInternetConnection ? "True" : "False"));
  if (GuiManager::Instance && GuiManager::Instance->CurrentMenu())
    GuiManager::Instance->CurrentMenu()->OnInternetChanged(hasInternetConnection);
  if (!SocialManager::isSolvaneInitialized && hasInternetConnection) SocialManager::InitSolvane();
}

std::string Utils::GetRemainingTime(std::chrono::system_clock::time_point targetTime) {
  return GetRemainingTime(targetTime, std::chrono::system_clock::now());
}

std::string Utils::GetRemainingTime(std::chrono::system_clock::time_point targetTime,
                                    std::chrono::system_clock::time_point now) {
  using namespace std::chrono;
  const auto span = duration_cast<seconds>(targetTime - now).count();
  // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds; the largest unit above zero
  // is shown alone, here "1 Days".
  const long long days = span / 86400, hours = (span / 3600) % 24, minutes = (span / 60) % 60, secs = span % 60;
  if (days > 0) return std::to_string(days) + " Days";
  if (hours > 0) return std::to_string(hours) + " Hours";
  if (minutes > 0) return std::to_string(minutes) + " Minutes";
  return std::to_string(secs) + " Seconds";
}
