#pragma once

#include "ui/framework/GuiBase.h"

// Base of the tutorial pop-up. While it shows, the screen manager hands it every touch (still reporting
// them not consumed) and the back key removes it, before the modal pop-up and the screens are asked.
class TutorialOverlay : public GuiBase {
 public:
  // The overlay of the scene, from its creation to its destruction.
  static inline TutorialOverlay* Current = nullptr;

  // A tutorial is on screen.
  bool IsShowing = false;

  ~TutorialOverlay() override {
    if (Current == this) Current = nullptr;
  }

  void OnCreate() override {
    GuiBase::OnCreate();
    Current = this;
  }

  // Dismisses the tutorial on screen.
  virtual void Remove() = 0;

  static bool IsOverlayShowing() { return Current && Current->IsShowing; }
};
