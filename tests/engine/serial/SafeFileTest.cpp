/*
 * Exercises replacing a file through a temporary, reading it under a size limit and moving a bad
 * one aside, on real files in a folder of the test's own. To provoke a failure, a test copies the
 * system's FileCalls, swaps one call for a lambda and hands the set to SafeFile. The folder is
 * made before and removed after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/SafeFile.h"

namespace engine {
namespace {

std::vector<std::uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class SafeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("safefile-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids get reused, so a folder left by an earlier run may carry the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    previousSink_ = Log::SetSink({});
  }
  void TearDown() override {
    Log::SetSink(previousSink_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path File() const { return folder_ / "SaveData.bin"; }

  std::filesystem::path folder_;
  Log::Sink previousSink_;
};

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNoTemporary) {
  ASSERT_TRUE(SafeFile().Write(File(), BytesOf("first")));
  ASSERT_TRUE(SafeFile().Write(File(), BytesOf("second, longer")));
  EXPECT_EQ(SafeFile::Read(File(), 1024), BytesOf("second, longer"));
  EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(File())));
  // An empty file is a valid result: Read returns an empty vector, not the missing value it gives
  // for a missing file.
  ASSERT_TRUE(SafeFile().Write(File(), {}));
  EXPECT_EQ(SafeFile::Read(File(), 1024), std::vector<std::uint8_t>{});
}

TEST_F(SafeFileTest, AFailureAtAnyStepLeavesThePreviousFileLoadable) {
  const std::vector<std::uint8_t> previous = BytesOf("previous record");
  const std::vector<std::uint8_t> next(10000, 0x5A);
  struct Case {
    const char* name;
    FileCalls calls;
  };
  const FileCalls system = FileCalls::System();
  int writes = 0;
  FileCalls diskFullMidWrite = system;
  // The first call stores half of what it is given and the next reports a full disk, so the
  // failure comes with part of the new data already written. The counter is captured by reference,
  // so copies of this set share it.
  diskFullMidWrite.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
    if (++writes > 1) {
      errno = ENOSPC;
      return -1;
    }
    return system.write(fd, data, size / 2);  // half of it lands on the disk
  };
  FileCalls noProgress = system;
  // No error is reported, only zero bytes written; a loop that just tried again would never end.
  noProgress.write = [](int, const void*, std::size_t) -> ssize_t { return 0; };
  FileCalls syncFails = system;
  syncFails.sync = [](int) {
    errno = EIO;
    return -1;
  };
  FileCalls renameFails = system;
  renameFails.rename = [](const char*, const char*) {
    errno = EACCES;
    return -1;
  };
  const Case cases[] = {{"disk full mid-write", diskFullMidWrite},
                        {"write without progress", noProgress},
                        {"flush fails", syncFails},
                        {"rename fails", renameFails}};
  for (const Case& c : cases) {
    // Real calls restore the old contents first, so each case starts from the same file.
    ASSERT_TRUE(SafeFile().Write(File(), previous));
    EXPECT_FALSE(SafeFile(c.calls).Write(File(), next)) << c.name;
    EXPECT_EQ(SafeFile::Read(File(), 1 << 20), previous) << c.name;
    EXPECT_FALSE(std::filesystem::exists(SafeFile::TemporaryPath(File()))) << c.name;
  }
}

TEST_F(SafeFileTest, AnInterruptedWriteIsRetried) {
  const FileCalls system = FileCalls::System();
  bool interrupted = false;
  FileCalls calls = system;
  calls.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
    if (!interrupted) {
      interrupted = true;
      errno = EINTR;
      return -1;
    }
    // The 17 bytes need at least six calls of up to 3 bytes, after the one that was interrupted,
    // and the pieces must join up in order.
    return system.write(fd, data, size < 3 ? size : 3);  // short writes too
  };
  ASSERT_TRUE(SafeFile(calls).Write(File(), BytesOf("written in pieces")));
  EXPECT_EQ(SafeFile::Read(File(), 1024), BytesOf("written in pieces"));
}

TEST_F(SafeFileTest, MovesUnreadableFilesAsideWithoutOverwriting) {
  ASSERT_TRUE(SafeFile().Write(File(), BytesOf("bad one")));
  ASSERT_TRUE(SafeFile().Write(folder_ / "SaveData.bin.bad-1", BytesOf("older bad one")));
  const auto aside = SafeFile::MoveAside(File());
  ASSERT_TRUE(aside.has_value());
  EXPECT_EQ(*aside, folder_ / "SaveData.bin.bad-2");
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_EQ(SafeFile::Read(*aside, 1024), BytesOf("bad one"));
  EXPECT_EQ(SafeFile::Read(folder_ / "SaveData.bin.bad-1", 1024), BytesOf("older bad one"));

  ASSERT_TRUE(SafeFile().Write(File(), BytesOf("third")));
  // Numbers 1 and 2 are taken, so the next free one is 3.
  EXPECT_EQ(SafeFile::MoveAside(File()), folder_ / "SaveData.bin.bad-3");
  EXPECT_FALSE(SafeFile::MoveAside(File()).has_value());  // nothing left to move
}

TEST_F(SafeFileTest, ReadRefusesMissingAndOversizedFiles) {
  EXPECT_FALSE(SafeFile::Read(File(), 1024).has_value());
  ASSERT_TRUE(SafeFile().Write(File(), BytesOf("12345")));
  // The limit is inclusive: 5 bytes fail against 4 and pass against 5.
  EXPECT_FALSE(SafeFile::Read(File(), 4).has_value());
  EXPECT_TRUE(SafeFile::Read(File(), 5).has_value());
  EXPECT_FALSE(SafeFile::Read(folder_, 1024).has_value());
}

TEST_F(SafeFileTest, WriteFailsCleanlyWhenTheFolderIsMissing) {
  EXPECT_FALSE(SafeFile().Write(folder_ / "missing" / "SaveData.bin", BytesOf("x")));
}

}  // namespace
}  // namespace engine
