/*
 * Checks the four outcomes of OpenInBrowser: the address is opened, refused, only logged, or the
 * launch fails. The fixture narrows PATH to a temporary directory, so the only xdg-open to be
 * found is a script that writes what it received to a file, which the test then reads. Environment
 * variables and the log sink belong to the whole process, so small scoped classes change them and
 * put the old values back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/BrowserLauncher.h"
#include "tests/engine/net/TempDirectory.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Sets an environment variable (or removes it, for nullopt) and restores the old value afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied because setenv may invalidate the pointer from getenv. The name is
    // kept only as a pointer and must outlive this object, as a string literal does.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  }
  ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Collects log lines while alive.
class LogCapture {
 public:
  LogCapture() {
    // The sink holds a pointer to this object, so it has to be taken out again before the object
    // goes.
    previous_ = Log::SetSink([this](LogLevel, std::string_view line) { text_ += std::string(line) + "\n"; });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  const std::string& Text() const { return text_; }

 private:
  Log::Sink previous_;
  std::string text_;
};

// A PATH holding only a fake xdg-open that writes its argument count and arguments to a file.
class FakeBrowserTest : public ::testing::Test {
 protected:
  FakeBrowserTest() : path_("PATH", files_.Path().string()), noBrowser_("MORVO_NO_BROWSER", std::nullopt) {}

  void InstallFakeXdgOpen() {
    const std::filesystem::path output = files_.Path() / "arguments";
    // The script writes to a temporary name and then renames it, so the waiting test never reads a
    // half-written file. It calls mv by its full path because PATH holds only the test's
    // directory.
    const std::filesystem::path script =
        files_.Write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output.string() +
                                     ".tmp' && /bin/mv '" + output.string() + ".tmp' '" + output.string() + "'\n");
    ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  }

  // What the fake xdg-open received, once it has run.
  std::optional<std::string> WaitForArguments() const {
    const std::filesystem::path output = files_.Path() / "arguments";
    // The script runs in a process of its own and may finish after OpenInBrowser returns, hence
    // the polling with a limit of ten seconds.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(output) && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream in(output);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Must stay the first member: path_ is built from its directory, and the reverse order of
  // destruction restores PATH before the directory goes.
  test::TempDirectory files_;
  ScopedEnvironment path_;
  ScopedEnvironment noBrowser_;
};

TEST_F(FakeBrowserTest, UrlReachesXdgOpenAsOneUntouchedArgument) {
  InstallFakeXdgOpen();
  const std::string marker = (files_.Path() / "shell-ran").string();
  const std::string url = "https://example.com/en/pp/?a=$(touch%20" + marker + ")&b=`touch%20" + marker + "`;c|d'e\"f";

  ASSERT_EQ(OpenInBrowser(url, false), BrowserOpenResult::Opened);

  // The leading 1 is the argument count; a shell in between would have split or changed the
  // address.
  EXPECT_EQ(WaitForArguments(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(FakeBrowserTest, NonWebUrlsAreNeverHandedOver) {
  InstallFakeXdgOpen();
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "ftp://example.com/", "https://example.com/a b"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(OpenInBrowser(url, false), BrowserOpenResult::Refused);
  }
  EXPECT_FALSE(std::filesystem::exists(files_.Path() / "arguments"));
}

TEST_F(FakeBrowserTest, HeadlessOrSwitchedOffOnlyLogs) {
  InstallFakeXdgOpen();
  {
    LogCapture log;
    EXPECT_EQ(OpenInBrowser("https://example.com/en/tos/", true), BrowserOpenResult::Logged);
    EXPECT_THAT(log.Text(), HasSubstr("https://example.com/en/tos/"));
  }
  {
    ScopedEnvironment off("MORVO_NO_BROWSER", "1");
    LogCapture log;
    EXPECT_EQ(OpenInBrowser("https://example.com/en/eula/", false), BrowserOpenResult::Logged);
    EXPECT_THAT(log.Text(), HasSubstr("https://example.com/en/eula/"));
  }
}

TEST_F(FakeBrowserTest, MissingXdgOpenIsReportedAsFailure) {
  LogCapture log;
  // The fake was not installed, so PATH leads to no xdg-open even on a machine that has one.
  EXPECT_EQ(OpenInBrowser("https://example.com/", false), BrowserOpenResult::Failed);
  EXPECT_THAT(log.Text(), HasSubstr("xdg-open"));
}

}  // namespace
}  // namespace engine
