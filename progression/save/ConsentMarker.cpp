/*
 * Leaves the whole stream layout to the serializer's single-string writer.
 */
#include "progression/save/ConsentMarker.h"

#include "engine/serial/NrbfWriter.h"

std::vector<std::uint8_t> ConsentMarker::StreamOf(std::string_view text) {
  return engine::nrbf::Writer::WriteString(text);
}
