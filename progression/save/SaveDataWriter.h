#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/serial/NrbfGraph.h"
#include "progression/save/SaveData.h"

// Writes the record as the save file's [MS-NRBF] stream: the root "SaveManager+SaveData" with its 33 keyed
// members in write order, the enumerations inline, the seven collections as the platform's List`1 and
// Dictionary`2 objects after it.
class SaveDataWriter {
 public:
  // nullopt (and a log line) only if the record cannot be put into a stream, e.g. a text that is not UTF-8.
  static std::optional<std::vector<std::uint8_t>> Write(const SaveData& data);
  // The object graph of the record, as written.
  static engine::nrbf::Graph ToGraph(const SaveData& data);
};
