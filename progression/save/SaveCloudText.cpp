/*
 * Chains the save stream writer and reader with Base64, one direction each; failure at either step
 * ends as nullopt.
 */
#include "progression/save/SaveCloudText.h"

#include "engine/core/Log.h"
#include "engine/serial/Base64.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataWriter.h"

std::optional<std::string> SaveCloudText::FromRecord(const SaveData& data) {
  const auto bytes = SaveDataWriter::Write(data);
  if (!bytes) return std::nullopt;
  return engine::Base64::Encode(*bytes);
}

std::optional<SaveData> SaveCloudText::ToRecord(std::string_view text) {
  // Base64 grows the bytes by a third; anything longer cannot be a record the reader accepts.
  if (text.size() / 4 * 3 > SaveDataReader::SaveStreamLimits().maxStreamBytes) {
    // Refused before decoding, so an oversized text costs no decoded buffer.
    engine::Log::Warning("SaveCloudText@ToRecord: text too long");
    return std::nullopt;
  }
  const auto bytes = engine::Base64::Decode(text);
  if (!bytes) {
    engine::Log::Warning("SaveCloudText@ToRecord: not Base64");
    return std::nullopt;
  }
  // Read logs its own reason, and also refuses records whose values are out of range.
  return SaveDataReader::Read(*bytes);
}
