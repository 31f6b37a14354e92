// The game's side of the mono peer test:
//   save_peer_tool write-new|write-full <file>   writes that record with the game's writer
//   save_peer_tool check-new|check-full <file>   reads the file with the game's reader and compares every value
#include <cstdio>
#include <string>

#include "engine/serial/SafeFile.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataWriter.h"
#include "tests/progression/save/FullRecord.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_peer_tool write-new|write-full|check-new|check-full <file>\n");
    return 2;
  }
  const std::string mode = argv[1];
  const std::string path = argv[2];
  const SaveData expected = mode.ends_with("-full") ? FullRecord() : SaveData::NewRecord();
  if (mode.starts_with("write-")) {
    const auto bytes = SaveDataWriter::Write(expected);
    return bytes && engine::SafeFile().Write(path, *bytes) ? 0 : 1;
  }
  const auto bytes = engine::SafeFile::Read(path, 1u << 20);
  if (!bytes) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  std::string error;
  const auto read = SaveDataReader::Read(*bytes, &error);
  if (!read) {
    std::fprintf(stderr, "not a record: %s\n", error.c_str());
    return 1;
  }
  if (!(*read == expected)) {
    std::fprintf(stderr, "the record read differs from the expected one:\n%s\n--- expected ---\n%s\n",
                 read->ToString().c_str(), expected.ToString().c_str());
    return 1;
  }
  std::printf("all 33 values match\n");
  return 0;
}
