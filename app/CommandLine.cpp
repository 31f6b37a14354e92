/*
 * Turns the program's arguments into a CommandLine value or a single error text. Parse walks the
 * list once from left to right, and an option that takes a value consumes the next argument too.
 * The first bad argument ends the parse, and nothing read before it is returned.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Succeeds only when the whole text is one number in range for T: "12" gives 12, while "12x" fails
// the end check although from_chars reports no error. In that second case out has already been
// written, so use it only after true.
template <class T>
bool ToNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
  return "usage: morvo [--headless] [--frames N] [--seed S] [--data-dir DIR] [--assets-dir DIR]\n"
         "             [--script FILE] [--screenshot FRAME:PATH.png]... [--trace PATH.jsonl]\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string* error) {
  CommandLine cl;
  auto fail = [&](const std::string& why) -> std::optional<CommandLine> {
    if (error) *error = why;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value so that the loop resumes after it. The next argument is taken as it
    // is, even if it starts with dashes; null means the option came last.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      const std::string* v = value();
      // Zero is a valid count. Negative input is refused, so the default of -1 (no bound) can only
      // come from leaving the option out.
      if (!v || !ToNumber(*v, cl.frames) || cl.frames < 0) return fail("--frames needs a count");
    } else if (a == "--seed") {
      const std::string* v = value();
      // Parsed into a local so that cl.seed stays empty unless the option was given. The type is
      // unsigned, so from_chars rejects "-1".
      std::uint64_t seed = 0;
      if (!v || !ToNumber(*v, seed)) return fail("--seed needs a number");
      cl.seed = seed;
    } else if (a == "--data-dir") {
      const std::string* v = value();
      if (!v || v->empty()) return fail("--data-dir needs a folder");
      cl.dataDir = *v;
    } else if (a == "--assets-dir") {
      const std::string* v = value();
      if (!v || v->empty()) return fail("--assets-dir needs a folder");
      cl.assetsDir = *v;
    } else if (a == "--script") {
      const std::string* v = value();
      if (!v || v->empty()) return fail("--script needs a file");
      cl.scriptPath = *v;
    } else if (a == "--trace") {
      const std::string* v = value();
      if (!v || v->empty()) return fail("--trace needs a file");
      cl.tracePath = *v;
    } else if (a == "--screenshot") {
      const std::string* v = value();
      // A missing value also yields npos, so the first test below guards every later use of v. The
      // split is at the first colon: "30:C:/a.png" gives frame 30 and path "C:/a.png".
      const size_t colon = v ? v->find(':') : std::string::npos;
      long frame = 0;
      if (colon == std::string::npos || !ToNumber(v->substr(0, colon), frame) || frame < 1 ||
          colon + 1 >= v->size())
        return fail("--screenshot needs FRAME:PATH.png");
      // Giving the same frame twice keeps the later path.
      cl.screenshots[frame] = v->substr(colon + 1);
    } else {
      return fail("unknown argument \"" + a + "\"");
    }
  }
  return cl;
}
