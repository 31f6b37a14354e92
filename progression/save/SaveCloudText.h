#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progression/save/SaveData.h"

// The cloud copy of the record: the save stream as standard Base64 text (RFC 4648, padded, one line).
class SaveCloudText {
 public:
  static std::optional<std::string> FromRecord(const SaveData& data);
  // nullopt (and a log line) for text that is not Base64 or not a good record.
  static std::optional<SaveData> ToRecord(std::string_view text);
};
