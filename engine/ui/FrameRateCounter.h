#pragma once

#include "engine/ui/UiText.h"

namespace engine {

// A canvas text that shows the frame rate ("29.8 FPS"), measured over updateInterval seconds of real time
// (unaffected by the time scale).
class FrameRateCounter : public UiText {
 public:
  float updateInterval = 0.5f;

  FrameRateCounter() { text = "-- FPS"; }
  // The last reading; 0 before the first.
  float framesPerSecond() const { return framesPerSecond_; }
  void OnFrame() override;

 private:
  int frames_ = 0;
  double elapsed_ = 0;
  float framesPerSecond_ = 0;
};

}  // namespace engine
