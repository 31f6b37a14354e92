#pragma once

#include "engine/core/Component.h"

// The continue offer on the rock field's continue panel. Minimal until the rewarded continue is built:
// the offer is declined on the first frame the panel shows, so the run ends.
class DeathAd : public engine::Component {
 public:
  // The current screen's buttons and the panel's buttons usable.
  void EnableOptions() {}
  // Declines: the panel closes, time and audio run again, the run ends.
  void NotNowAd();

  void OnFrame() override { NotNowAd(); }
};
