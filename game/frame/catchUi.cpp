/*
 * Fills in the About text and can turn it into a log view. OnCreate keeps the text as loaded, and
 * aboutVersion works from that copy. OnFrame waits for a command in a static string, then writes
 * the counters and log held by catchUtil into the same text, so whichever ran last is what shows.
 */
#include "game/frame/catchUi.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/frame/catchUtil.h"
#include "online/session/OnlineController.h"

namespace {

constexpr engine::Color kExceptionColor{1, 0, 0, 1};
constexpr engine::Color kErrorColor{1, 1, 0, 1};
constexpr engine::Color kWarningColor{1, 1, 225.0f / 255.0f, 1};

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder
  // cannot loop forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

std::string Counter(const char* label, int count) {
  // A zero count gives no line at all, not "0".
  return count > 0 ? label + std::to_string(count) + "\n" : std::string();
}

}  // namespace

void catchUi::OnCreate() {
  SingleInstance::OnCreate();
  if (AboutText) AboutTextOriginal = AboutText->text;
}

void catchUi::aboutVersion() {
  // Without settings (or a text) the About text stays as it is.
  if (!AboutText || !OnlineController::gameConfig) return;
  // Starting from the kept copy lets this run again: the shown text has lost its placeholders
  // after the first fill.
  std::string text = AboutTextOriginal;
  ReplaceAll(text, "{version}", OnlineController::gameConfig->version);
  ReplaceAll(text, "{platform}", OnlineController::platform == "android" ? "Android" : "iOS");
  AboutText->text = text;
}

void catchUi::OnFrame() {
  if (updateCommand != "showExceptionDot") return;
  // Cleared before the work, so one command acts for one frame.
  updateCommand.clear();
  using common::catchUtil;
  if (ExceptionDotControl) ExceptionDotControl->SetActive(true);
  const std::string header = Counter("TOTAL EXCEPTIONS: ", catchUtil::exceptionTotal) +
                             Counter("TOTAL ERRORS: ", catchUtil::errorTotal) +
                             Counter("TOTAL WARNINGS: ", catchUtil::warningTotal);
  if (AboutText) AboutText->text = catchUtil::Split(header + catchUtil::logMsgAll, 40);
  if (auto* dot = ExceptionDotControl ? ExceptionDotControl->GetComponent<engine::UiImage>() : nullptr) {
    // Levels other than 3 and 2, 0 included, get the warning colour.
    dot->color = catchUtil::exceptionLevel == 3   ? kExceptionColor
                 : catchUtil::exceptionLevel == 2 ? kErrorColor
                                                  : kWarningColor;
  }
}

void catchUi::Register() {
  engine::ComponentRegistry::Register<catchUi>("catchUi")
      .Field("AboutText", &catchUi::AboutText)
      .Field("ExceptionDotControl", &catchUi::ExceptionDotControl);
}
