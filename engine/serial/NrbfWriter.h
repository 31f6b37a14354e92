#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfGraph.h"

namespace engine::nrbf {

struct WriteResult {
  std::vector<std::uint8_t> bytes;
  std::string error;  // empty on success

  bool Ok() const { return error.empty(); }
};

// Writes a Graph as one [MS-NRBF] stream, the way the .NET binary formatter lays it out:
// - the header (root id 1, header id -1, version 1.0), then the root's record, then every object it
//   references in the order of first reference, then MessageEnd;
// - object ids and library ids come from one counter in the order they are first met (root 1; the first
//   library 2 when the root's class needs one); a BinaryLibrary record comes right before the first record
//   that names its library;
// - a class is described in full (ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes for the core
//   library) by its first object and by ClassWithId for the later ones;
// - primitive members inline; strings as BinaryObjectString where first met and by MemberReference after;
//   value-type objects inline where used; other objects by MemberReference;
// - single-dimension arrays as ArraySinglePrimitive, ArraySingleObject or ArraySingleString when their
//   element type allows it, else BinaryArray; runs of null elements as ObjectNull, ObjectNullMultiple256
//   or ObjectNullMultiple.
// A graph that does not fit its own member types gives an error instead of bytes.
class Writer {
 public:
  static WriteResult Write(const Graph& graph);
  // A stream whose root is the one string `text` (header, BinaryObjectString, MessageEnd).
  static std::vector<std::uint8_t> WriteString(std::string_view text);
};

}  // namespace engine::nrbf
