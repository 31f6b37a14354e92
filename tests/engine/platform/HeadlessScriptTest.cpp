/*
 * Checks the parser that turns script text into events, one a line: a frame number, a kind and its
 * arguments. Comments and blank lines give no event, and one bad line makes the whole parse fail
 * with an error that names it.
 */
#include "engine/platform/HeadlessScript.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using K = ScriptEvent::Kind;

TEST(HeadlessScriptTest, ParsesEveryEventKind) {
  const std::string text =
      "# a comment line\n"
      "10 touch-begin 400 200 2\n"
      "11 touch-move 410.5 210\n"
      "12 touch-end 420 220 2   # trailing comment\n"
      "5 tap 270 480\n"
      "20 tap-object playBtn\n"
      "21 key back\n"
      "22 key space\n"
      "\n"
      "30 app-pause\n"
      "31 app-resume\n"
      "40 quit\n";
  std::string error;
  auto script = HeadlessScript::Parse(text, &error);
  ASSERT_TRUE(script) << error;
  const auto& e = script->events();
  // Twelve lines less one comment and one blank line.
  ASSERT_EQ(e.size(), 10u);
  // The tap is written fourth but has the lowest frame. The indexes below follow the sorted order,
  // so e[4] is the event of frame 20.
  EXPECT_EQ(e[0].frame, 5);  // sorted by frame
  EXPECT_EQ(e[0].kind, K::Tap);
  EXPECT_EQ(e[1].kind, K::TouchBegin);
  EXPECT_EQ(e[1].fingerId, 2);
  EXPECT_FLOAT_EQ(e[2].position.x, 410.5f);
  // The finger is 0 when the line leaves it out.
  EXPECT_EQ(e[2].fingerId, 0);
  EXPECT_EQ(e[4].objectName, "playBtn");
  EXPECT_EQ(e[5].key, KeyCode::Back);
  EXPECT_EQ(e[6].key, KeyCode::Space);
  EXPECT_EQ(e[7].kind, K::AppPause);
  EXPECT_EQ(e[9].kind, K::Quit);
  EXPECT_EQ(script->EventsAt(12).size(), 1u);
  EXPECT_TRUE(script->EventsAt(13).empty());
}

TEST(HeadlessScriptTest, MalformedLinesAreErrorsWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"x tap 1 2", "line 1"},
      {"1 tap 1", "line 1"},
      {"\n\n3 jump", "line 3"},
      {"1 key nosuchkey", "line 1"},
      {"1 tap-object", "line 1"},
      {"1 quit now", "line 1"},
      {"-4 quit", "line 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(HeadlessScript::Parse(c.text, &error)) << c.text;
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
}  // namespace engine
