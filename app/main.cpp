/*
 * Parses the arguments and hands them to RunGame. Help exits with 0 and a bad argument with 2,
 * both before the engine starts.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto commandLine = CommandLine::Parse(args, &error);
  if (!commandLine) {
    std::fprintf(stderr, "morvo: %s\n%s", error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (commandLine->help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  return RunGame(*commandLine);
}
