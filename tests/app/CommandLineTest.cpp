/*
 * Tests the command line parser through the options it returns and the error text it fills in. One
 * test sets the options together, one passes no arguments, and one goes through argument lists
 * that must fail.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  auto cl = CommandLine::Parse({"--headless", "--frames", "90", "--seed", "7", "--data-dir", "/tmp/d", "--script",
                                "s.txt", "--screenshot", "60:shot.png", "--screenshot", "30:a.png", "--trace",
                                "t.jsonl", "--assets-dir", "assets"},
                               &error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->frames, 90);
  EXPECT_EQ(cl->seed, 7u);
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_EQ(cl->scriptPath, "s.txt");
  EXPECT_EQ(cl->tracePath, "t.jsonl");
  EXPECT_EQ(cl->assetsDir, "assets");
  ASSERT_EQ(cl->screenshots.size(), 2u);
  // Screenshots are looked up by frame number, so the order in which they were given, 60 before
  // 30, doesn't matter.
  EXPECT_EQ(cl->screenshots.at(60), "shot.png");
  EXPECT_EQ(cl->screenshots.at(30), "a.png");
}

TEST(CommandLineTest, DefaultsRunAWindowWithoutBound) {
  auto cl = CommandLine::Parse({}, nullptr);
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  // A negative frame count stands for no limit, which is why "-3" is refused as an explicit value
  // below.
  EXPECT_LT(cl->frames, 0);
  EXPECT_FALSE(cl->seed);
}

TEST(CommandLineTest, RejectsBadArguments) {
  // Covers missing values, non-numbers, a screenshot without a file name, frame 0 and an unknown
  // option.
  const std::vector<std::vector<std::string>> cases = {
      {"--frames"},       {"--frames", "ten"},         {"--frames", "-3"},         {"--seed", "x"},
      {"--screenshot", "60"}, {"--screenshot", "0:a.png"}, {"--screenshot", "60:"}, {"--data-dir"},
      {"--bogus"},
  };
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
