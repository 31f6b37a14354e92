/*
 * Decides at start-up between showing the privacy notice and going on to the consent flow.
 * OnFirstFrame finds the panel and its buttons by scene path and schedules TryToShow, which
 * re-schedules itself until the main menu is current and uncovered, then calls launch. With an
 * acceptance stored, launch hands over to GDPR; otherwise it opens the panel, covers the screen
 * and adds to PopUp's count. funcOk undoes those three steps and stores the acceptance that a
 * later launch reads.
 */
#include "ui/popups/PopUpPrivacy.h"

#include <exception>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/frame/catchUtil.h"
#include "online/consent/GDPR.h"
#include "progression/save/SaveManager.h"
#include "ui/framework/GuiManager.h"
#include "ui/popups/PopUp.h"
#include "ui/popups/ScreenCover.h"

namespace {

void Report(const std::exception& ex, const char* origin) {
  common::catchUtil::catchManager(ex, common::exMsg::ONLINE, origin);
}

// Looks the button up by full path: below a panel at "CanvasUI_2D/PopUps/PopUpPrivacy", the name
// "okButton" becomes "CanvasUI_2D/PopUps/PopUpPrivacy/okButton". A missing panel or object gives
// nullptr.
engine::Button* ButtonBelow(engine::GameObject* panel, std::string_view name) {
  if (!panel) return nullptr;
  const std::string path = panel->path() + "/" + std::string(name);
  engine::GameObject* object = panel->world().Find(path);
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void PopUpPrivacy::OnFirstFrame() {
  try {
    has_show = false;
    Instance = this;
    // If the path finds nothing, a panel already assigned to PopUpControl is kept. The button
    // pointers, in contrast, are overwritten in either case.
    if (engine::GameObject* panel = world().Find(kPanelPath)) PopUpControl = panel;
    okButton = ButtonBelow(PopUpControl, "okButton");
    PrivacyButton = ButtonBelow(PopUpControl, "PrivacyButton");
    TermsButton = ButtonBelow(PopUpControl, "TermsButton");
    UserButton = ButtonBelow(PopUpControl, "UserButton");
    if (okButton) okButton->onClick.AddListener([this] { funcOk(); });
    if (PrivacyButton) PrivacyButton->onClick.AddListener([this] { funcPrivacy(); });
    if (TermsButton) TermsButton->onClick.AddListener([this] { funcTerms(); });
    if (UserButton) UserButton->onClick.AddListener([this] { funcUser(); });
    Invoke("TryToShow", kRetrySeconds);
  } catch (const std::exception& ex) {
    Report(ex, "PopUpPrivacy@Start");
  }
}

void PopUpPrivacy::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void PopUpPrivacy::TryToShow() {
  const GuiManager* gui = GuiManager::Instance;
  // The order matters: the manager and its current menu are tested for null before the menu's name
  // is compared. A failed condition leads to another look 0.2 s later.
  if (has_show || !gui || !gui->CurrentMenu() || gui->CurrentMenuStr() != GuiManager::MAIN_MENU ||
      ScreenCover::CurrentIsCovered()) {
    Invoke("TryToShow", kRetrySeconds);
    return;
  }
  launch();
}

void PopUpPrivacy::launch() {
  try {
    const std::string accepted = engine::Preferences::GetString(kAcceptedKey, "");
    common::catchUtil::log("PopUpPrivacy@Start privacyAccepted: " + accepted);
    // A stored value that is not empty counts as accepted even if it differs from the present
    // clientId, so changing the identifier does not bring the notice back.
    if (accepted == clientId || !accepted.empty()) {
      common::catchUtil::log("PopUpPrivacy@Start try to open GDPR");
      GDPR::TryToOpen();
      return;
    }
    common::catchUtil::log("PopUpPrivacy@Start showPopup");
    has_show = true;
    if (PopUpControl) PopUpControl->SetActive(true);
    // Remembered so that funcOk uncovers this very screen, whichever is current by then.
    coveredScreen_ = ScreenCover::Current();
    ScreenCover::Set(coveredScreen_, true);
    // Paired with removePopup in funcOk; has_show keeps a second OK from counting down twice.
    PopUp::addPopup();
  } catch (const std::exception& ex) {
    Report(ex, "PopUpPrivacy@launch");
  }
}

void PopUpPrivacy::funcOk() {
  try {
    common::catchUtil::log("PopUpPrivacy@funcOk");
    if (!has_show) return;  // a second tap on a closing panel
    has_show = false;
    if (PopUpControl) PopUpControl->SetActive(false);
    ScreenCover::Set(coveredScreen_, false);
    coveredScreen_ = nullptr;
    PopUp::removePopup();
    engine::Preferences::SetString(kAcceptedKey, clientId);
    // A failed write is only logged. launch reads the preference and not this file, so the notice
    // still counts as accepted.
    if (!SaveManager::SaveToFile(kConsentFile, "1")) engine::Log::Warning("PopUpPrivacy@funcOk gdpr.bin not written");
    common::catchUtil::log("PopUpPrivacy@funcOk privacyAccepted");
  } catch (const std::exception& ex) {
    Report(ex, "PopUpPrivacy@funcOk");
  }
}

// origin serves as both the log line and the tag of an error report. path is appended directly to
// the host, so it has to begin with a slash, as "/en/pp/" does.
void PopUpPrivacy::OpenPage(const char* origin, std::string_view path) {
  try {
    common::catchUtil::log(origin);
    engine::OpenInBrowser(std::string(kPagesHost) + std::string(path), engine::Application::isHeadless());
  } catch (const std::exception& ex) {
    Report(ex, origin);
  }
}

void PopUpPrivacy::funcPrivacy() { OpenPage("PopUpPrivacy@funcPrivacy", "/en/pp/"); }
void PopUpPrivacy::funcTerms() { OpenPage("PopUpPrivacy@funcTerms", "/en/tos/"); }
void PopUpPrivacy::funcUser() { OpenPage("PopUpPrivacy@funcUser", "/en/eula/"); }

// The polling goes through Invoke by name, so this entry has to match the string used there.
const engine::MethodTable& PopUpPrivacy::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&engine::Component::methods()).Add("TryToShow", &PopUpPrivacy::TryToShow);
  return table;
}
