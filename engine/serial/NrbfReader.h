#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/serial/NrbfGraph.h"

namespace engine::nrbf {

// Bounds on what one stream may make the reader allocate or walk.
struct ReaderLimits {
  std::size_t maxStreamBytes = 16u << 20;
  std::size_t maxStringBytes = 1u << 20;  // one string, type name or member name
  std::size_t maxMembers = 4096;          // members of one class
  std::size_t maxArrayLength = 1u << 20;  // elements of one array
  std::size_t maxRank = 32;
  std::size_t maxObjects = 1u << 20;  // objects of the whole stream (ids)
  std::size_t maxValues = 1u << 20;   // members and elements of the whole stream
  std::size_t maxDepth = 64;          // objects nested inline in one another
};

struct ReadResult {
  std::optional<Graph> graph;
  std::string error;  // empty on success

  explicit operator bool() const { return graph.has_value(); }
};

// Reads one [MS-NRBF] stream (header to MessageEnd) into a Graph: class instances with their members by
// name, arrays, strings and nulls, every MemberReference resolved (forward ones too). Method calls and
// returns are not supported. Bad or over-limit input gives an error text, never a crash. Bytes after
// MessageEnd are not read.
class Reader {
 public:
  static ReadResult Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits = {});
};

}  // namespace engine::nrbf
