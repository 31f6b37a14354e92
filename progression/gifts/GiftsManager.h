#pragma once

// Timed gifts. Minimal until the timed gifts are built.
class GiftsManager {
 public:
  // A gift is pending.
  static inline bool isNotificationScheduled = false;
};
