#pragma once

#include <string>

// The cloud copy of the save record. Minimal until the cloud synchronisation completes it: an upload only
// records its text, so the save policy can be seen working.
class SaveHelper {
 public:
  static inline std::string lastUploadedText;
  static inline int uploadCount = 0;

  static void SaveCloudGame(const std::string& text) {
    lastUploadedText = text;
    ++uploadCount;
  }
};
