#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serial/NrbfReader.h"
#include "progression/save/SaveData.h"

// Reads one record from a save stream. Closed world: the root must bind to the record and every member to
// the type it is written with (types bound by VersionDeserializationBinder, the platform's collections by
// name); all 33 keys are required; the reader is bounded (SaveStreamLimits) and the record is validated
// (SaveDataValidator). Anything else rejects the whole record: nothing is half-applied.
class SaveDataReader {
 public:
  static const engine::nrbf::ReaderLimits& SaveStreamLimits();

  // nullopt, a log line and (when asked) the reason in *error for a stream that is not a good record.
  static std::optional<SaveData> Read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};
