// Event trace lines: one valid JSON object each, with the frame and the event.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/Trace.h"
#include "tests/engine/core/CoreTest.h"

namespace engine::test {
namespace {

// Captures trace output in memory through a sink and parses each line back as JSON, so the checks
// look at values and not at raw text. The fixture installs the sink before each test, and events
// sent afterwards land in the shared vector that Line reads by index. Tests of the switched-off
// state and of file output first close the trace or clear that sink. The file test then puts the
// lines it read into the same vector, so Line works on them too.
class TraceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    Trace::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  // gtest's ASSERT macros need a function returning void, so this one uses EXPECT and repeats the
  // bounds test. A bad index then fails the test and yields an empty document without reading past
  // the end.
  JsonDocument Line(size_t index) {
    JsonDocument doc;
    std::string error;
    EXPECT_LT(index, lines.size());
    if (index < lines.size()) {
      EXPECT_TRUE(ParseJson(lines[index], doc, &error)) << lines[index] << ": " << error;
    }
    return doc;
  }
  std::vector<std::string> lines;
};

TEST_F(TraceTest, LinesCarryFrameAndEventAndParseBack) {
  Frames(3);
  TraceEvent("rock_spawned")
      .Set("name", "Rock \"big\"\n")
      .Set("count", 3)
      .Set("big", std::int64_t{1} << 40)
      .Set("speed", 2.5f)
      .Set("hit", true)
      .SetRaw("at", "[1,2]");
  ASSERT_EQ(lines.size(), 1u);
  JsonDocument doc = Line(0);
  ASSERT_TRUE(doc.IsObject());
  EXPECT_EQ(JsonNumber(doc, "frame"), 3);
  EXPECT_EQ(JsonString(doc, "event"), "rock_spawned");
  EXPECT_EQ(JsonString(doc, "name"), "Rock \"big\"\n");
  EXPECT_EQ(JsonNumber(doc, "count"), 3);
  // 2^40 is 1099511627776, too big for 32 bits but exact in a double, so no tolerance is needed.
  EXPECT_EQ(JsonNumber(doc, "big"), static_cast<double>(std::int64_t{1} << 40));
  EXPECT_EQ(JsonNumber(doc, "speed"), 2.5);
  EXPECT_EQ(JsonBool(doc, "hit"), true);
  EXPECT_EQ(JsonToString(doc["at"]), "[1,2]");
  EXPECT_EQ(lines[0].find('\n'), std::string::npos) << "one line per event";
}

TEST_F(TraceTest, NonFiniteNumbersStayValidJson) {
  TraceEvent("odd")
      .Set("nan", std::numeric_limits<double>::quiet_NaN())
      .Set("inf", std::numeric_limits<float>::infinity())
      .Set("tiny", 1e-30);
  JsonDocument doc = Line(0);
  EXPECT_TRUE(doc["nan"].IsNull());
  EXPECT_TRUE(doc["inf"].IsNull());
  // The tolerance is far below the value itself, so a number flattened to 0 would fail here.
  EXPECT_NEAR(doc["tiny"].GetDouble(), 1e-30, 1e-35);
}

TEST_F(TraceTest, EventNameIsQuoted) {
  TraceEvent("we\"ird\\");
  EXPECT_EQ(JsonString(Line(0), "event"), "we\"ird\\");
}

TEST_F(TraceTest, NothingIsWrittenWhenOff) {
  Trace::Close();
  EXPECT_FALSE(Trace::enabled());
  TraceEvent("ignored").Set("a", 1);
  EXPECT_TRUE(lines.empty());
  Trace::SetSink({});
  EXPECT_FALSE(Trace::enabled());
}

TEST_F(TraceTest, FileGetsOneParsableLinePerEvent) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("coretests-trace-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".jsonl");
  Trace::SetSink({});
  ASSERT_TRUE(Trace::OpenFile(path.string()));
  world.Step(kFrame);
  TraceEvent("a").Set("i", 1);
  world.Step(kFrame);
  TraceEvent("b").Set("s", "x");
  // Closing before the read makes sure that no line is still waiting in a buffer.
  Trace::Close();

  std::ifstream in(path);
  std::vector<std::string> fileLines;
  for (std::string line; std::getline(in, line);) fileLines.push_back(line);
  // Removed before the assertion, which would leave the function on failure and the file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(fileLines.size(), 2u);
  lines = fileLines;
  EXPECT_EQ(JsonNumber(Line(0), "frame"), 1);
  EXPECT_EQ(JsonString(Line(0), "event"), "a");
  EXPECT_EQ(JsonNumber(Line(1), "frame"), 2);
  EXPECT_EQ(JsonString(Line(1), "s"), "x");
}

TEST_F(TraceTest, UnwritableFileIsReportedNotFatal) {
  LogCapture log;
  Trace::SetSink({});
  EXPECT_FALSE(Trace::OpenFile("/nonexistent-dir/trace.jsonl"));
  EXPECT_FALSE(Trace::enabled());
  EXPECT_TRUE(log.Contains("trace"));
}

}  // namespace
}  // namespace engine::test
