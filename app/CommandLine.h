#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// morvo [--headless] [--frames N] [--seed S] [--data-dir DIR] [--assets-dir DIR] [--script FILE]
//       [--screenshot FRAME:PATH.png]... [--trace PATH.jsonl]
struct CommandLine {
  bool headless = false;
  long frames = -1;  // no bound
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string assetsDir;
  std::string scriptPath;
  std::map<long, std::string> screenshots;
  std::string tracePath;
  bool help = false;

  // nullopt and an error text on a bad argument.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string* error);
  static const char* Usage();
};
