#pragma once

// The consent pop-up flow. Minimal until consent and notifications are built: opening does nothing.
class GDPR {
 public:
  static void TryToOpen() {}
};
