#pragma once

#include "progression/tutorial/TutorialType.h"

// The tutorial pop-ups. Only the enumeration is here so far; the component follows.
class TutorialManager {
 public:
  using TutorialType = ::TutorialType;
};
