#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

// Loads the balance text ("Morvo_Balance_A", or "Morvo_Balance_B" once the save is in hard mode)
// and copies its 89 values into Config and the per-band power-up probabilities.
class JsonManager : public engine::Component {
 public:
  static inline JsonManager* Instance = nullptr;

  // Per power-up kind and difficulty band; the wave generator copies a band's five into Config's weights.
  static inline int PowerUpInvencibilityProbabilityEasy = 0;
  static inline int PowerUpInvencibilityProbabilityMedium = 0;
  static inline int PowerUpInvencibilityProbabilityHard = 0;
  static inline int PowerupRocketProbabilityEasy = 0;
  static inline int PowerupRocketProbabilityMedium = 0;
  static inline int PowerupRocketProbabilityHard = 0;
  static inline int PowerupMiniatureProbabilityEasy = 0;
  static inline int PowerupMiniatureProbabilityMedium = 0;
  static inline int PowerupMiniatureProbabilityHard = 0;
  static inline int PowerupClear90ProbabilityEasy = 0;
  static inline int PowerupClear90ProbabilityMedium = 0;
  static inline int PowerupClear90ProbabilityHard = 0;
  static inline int PowerUpCoinProbabilityEasy = 0;
  static inline int PowerUpCoinProbabilityMedium = 0;
  static inline int PowerUpCoinProbabilityHard = 0;

  // The balance text last chosen and its parsed form.
  std::optional<std::string> _content;
  engine::JsonDocument _itemData;

  void SetJson();
  // Copies the values in table order; stops at the first one that is missing or does not convert.
  void UpdateData();

  void OnCreate() override;
  void OnDestroyed() override;
};
