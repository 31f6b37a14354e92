#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

class MenuBase;
namespace engine {
class Button;
class GameObject;
}  // namespace engine

// The first-run privacy notice. Looked at once the main screen is up uncovered; after its OK the consent
// flow takes over on every launch.
class PopUpPrivacy : public engine::Component {
 public:
  static inline PopUpPrivacy* Instance = nullptr;
  static constexpr std::string_view kPanelPath = "CanvasUI_2D/PopUps/PopUpPrivacy";
  static constexpr std::string_view kAcceptedKey = "privacyAccepted";
  static constexpr std::string_view kConsentFile = "gdpr.bin";
  static constexpr std::string_view kPagesHost = "https://legal.morvozunkaroo.example";
  static constexpr float kRetrySeconds = 0.2f;
  // The SDK client identifier stored on acceptance; the online start-up sets it.
  static inline std::string clientId = "morvo-zunkaroo";

  engine::GameObject* PopUpControl = nullptr;
  engine::Button* okButton = nullptr;
  engine::Button* PrivacyButton = nullptr;
  engine::Button* TermsButton = nullptr;
  engine::Button* UserButton = nullptr;
  bool has_show = false;

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void TryToShow();
  void launch();
  void funcOk();
  void funcPrivacy();
  void funcTerms();
  void funcUser();

  const engine::MethodTable& methods() const override;

 private:
  void OpenPage(const char* origin, std::string_view path);
  MenuBase* coveredScreen_ = nullptr;
};
