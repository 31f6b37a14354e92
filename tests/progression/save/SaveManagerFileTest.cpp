// The save store's files: first launch, damaged files, restarts, interrupted writes, the consent marker.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <ostream>

#include "engine/core/ComponentRegistry.h"
#include "engine/serial/SafeFile.h"
#include "online/cloud/SaveHelper.h"
#include "progression/save/ConsentMarker.h"
#include "progression/save/SaveComponents.h"
#include "progression/save/SaveDataWriter.h"
#include "tests/progression/save/FullRecord.h"
#include "tests/progression/save/SaveStoreFixture.h"
#include "tests/progression/save/SaveStreamTestSupport.h"

namespace {

using SaveManagerFileTest = SaveStoreTest;

// The data folder starts empty, so the launch makes a new record and writes it at once. That is
// the launch's save number 1, and with no flush asked for and only every fourth save uploading,
// the upload count stays at 0.
TEST_F(SaveManagerFileTest, FirstLaunchWritesANewRecordWithoutUpload) {
  SaveManager& store = Launch();

  EXPECT_EQ(SaveManager::Instance, &store);
  EXPECT_EQ(store.GetSavePath(), dir_.string() + "/");
  EXPECT_EQ(store.data, SaveData::NewRecord());
  EXPECT_EQ(store.GetCoins(), 0);
  EXPECT_EQ(RecordOnDisk(), SaveData::NewRecord());
  EXPECT_EQ(SaveManager::saveTimes, 1);
  EXPECT_EQ(SaveHelper::uploadCount, 0);
}

TEST_F(SaveManagerFileTest, RecordSurvivesARestart) {
  SaveManager& first = Launch();
  first.data = FullRecord();
  first.Save(false);
  // Copied before the next Launch(), which destroys the world that holds the first store. After
  // that call `first` must not be used.
  const SaveData saved = first.data;

  SaveManager& second = Launch();
  EXPECT_EQ(second.data, saved);
  EXPECT_EQ(SaveManager::saveTimes, 0) << "a good file is loaded, not rewritten";
}

// One way a save file can be bad. The contents come from a function, so each case builds its bytes
// when the test asks for them.
struct DamagedFile {
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
};
// GoogleTest picks this overload up by argument type and prints the case's name in messages
// instead of a dump of the object's raw bytes.
void PrintTo(const DamagedFile& param, std::ostream* out) { *out << param.name; }

class SaveManagerDamagedFileTest : public SaveStoreTest, public testing::WithParamInterface<DamagedFile> {};

// A file that cannot be loaded must be kept for inspection, while the player still gets a usable
// record, both in memory and on disk. The damaged bytes are compared after the launch to show that
// they were moved unchanged, and one warning is expected for the whole recovery.
TEST_P(SaveManagerDamagedFileTest, IsMovedAsideAndANewRecordStarts) {
  const std::vector<std::uint8_t> damaged = GetParam().bytes();
  const std::vector<std::uint8_t> olderAside = {'o', 'l', 'd'};
  // Takes the number 1 in advance, so the store has to go on to the next free name, "bad-2", for
  // the new damaged file.
  WriteFile(dir_ / "SaveData.bin.bad-1", olderAside);
  WriteFile(SaveFile(), damaged);

  SaveManager& store = Launch();

  EXPECT_EQ(store.data, SaveData::NewRecord());
  EXPECT_EQ(RecordOnDisk(), SaveData::NewRecord());
  EXPECT_EQ(FileBytes(dir_ / "SaveData.bin.bad-1"), olderAside) << "an earlier damaged file is never overwritten";
  EXPECT_EQ(FileBytes(dir_ / "SaveData.bin.bad-2"), damaged);
  EXPECT_EQ(WarningsWith("SaveManager@Load"), 1);
}

// The catalogue test walks the ids 0 to 65, so 70 names no costume there. The cast is needed
// because the enumeration offers no name for such a value.
SaveData WithCostume70() {
  SaveData data = SaveData::NewRecord();
  data.costumesUnlocked.push_back(static_cast<CostumeId>(70));
  return data;
}

// Takes its argument by value, so only the copy is cut. The division rounds down: 1001 bytes leave
// 500.
std::vector<std::uint8_t> Truncated(std::vector<std::uint8_t> bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// The cases go from no bytes at all to streams that are well formed but wrong. The consent marker
// is a valid stream whose root is a string, so it shows that being readable is not enough and the
// root must be a save record. The last argument turns the case name into part of the test name,
// where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Contents, SaveManagerDamagedFileTest,
                         testing::Values(DamagedFile{"Empty", [] { return std::vector<std::uint8_t>{}; }},
                                         DamagedFile{"NotAStream",
                                                     [] {
                                                       return std::vector<std::uint8_t>{'h', 'e', 'l', 'l', 'o'};
                                                     }},
                                         DamagedFile{"CutInHalf", [] { return Truncated(StreamOf(FullRecord())); }},
                                         DamagedFile{"UnknownCostume", [] { return StreamOf(WithCostume70()); }},
                                         DamagedFile{"ConsentMarker", [] { return ConsentMarker::StreamOf("1"); }}),
                         [](const testing::TestParamInfo<DamagedFile>& param) { return param.param.name; });

// One failing system call of the file write, after the previous save was written.
struct WriteFault {
  const char* name;
  // Receives a working set of system calls and replaces one of them, so everything before the
  // failing step really happens on disk.
  std::function<void(engine::FileCalls&)> inject;
};
void PrintTo(const WriteFault& param, std::ostream* out) { *out << param.name; }

class SaveManagerWriteFaultTest : public SaveStoreTest, public testing::WithParamInterface<WriteFault> {};

// The 10 coins must reach the disk through working calls before the fault is installed. The later
// save of the full record fails, so a relaunch that reads 10 proves that the old file was neither
// replaced nor cut short.
TEST_P(SaveManagerWriteFaultTest, LeavesThePreviousSaveLoadable) {
  SaveManager& store = Launch();
  store.SetCoins(10);
  engine::FileCalls calls = engine::FileCalls::System();
  GetParam().inject(calls);
  store.SetFileCalls(calls);

  store.data = FullRecord();
  store.Save(false);

  // A failed save must also clear up after itself: no temporary file may stay beside the real one.
  EXPECT_FALSE(std::filesystem::exists(engine::SafeFile::TemporaryPath(SaveFile())));
  EXPECT_EQ(Launch().GetCoins(), 10);
}

INSTANTIATE_TEST_SUITE_P(Calls, SaveManagerWriteFaultTest,
                         testing::Values(WriteFault{"DiskFullPartWay",
                                                    [](engine::FileCalls& calls) {
                                                      // The flag is shared because the call table is
                                                      // copied into the store, and each copy of the
                                                      // function must see the same flag. It also has to
                                                      // outlive this lambda, which returns before the
                                                      // first write.
                                                      auto written = std::make_shared<bool>(false);
                                                      calls.write = [written](int fd, const void* bytes,
                                                                              std::size_t size) -> ssize_t {
                                                        if (*written) {
                                                          errno = ENOSPC;
                                                          return -1;
                                                        }
                                                        *written = true;
                                                        // Writes only half and reports that count, as a
                                                        // short write does. For 2000 bytes, 1000 land on
                                                        // disk, and the attempt to write the rest then meets
                                                        // ENOSPC.
                                                        return ::write(fd, bytes, size / 2);
                                                      };
                                                    }},
                                         WriteFault{"FlushFails",
                                                    [](engine::FileCalls& calls) {
                                                      // The bytes have been written, but nothing confirms
                                                      // that they reached the disk, so the new file must
                                                      // not take the old one's place.
                                                      calls.sync = [](int) {
                                                        errno = EIO;
                                                        return -1;
                                                      };
                                                    }},
                                         WriteFault{"RenameFails",
                                                    [](engine::FileCalls& calls) {
                                                      // Fails at the step that would put the finished
                                                      // temporary file in place, so the old save has to
                                                      // survive under its own name.
                                                      calls.rename = [](const char*, const char*) {
                                                        errno = EACCES;
                                                        return -1;
                                                      };
                                                    }}),
                         [](const testing::TestParamInfo<WriteFault>& param) { return param.param.name; });

// The store must refuse a record that could not be loaded again, because writing it would replace
// a good save with one that the next launch moves aside. The warning names the offending field,
// and the relaunch still finds the 10 coins saved before.
TEST_F(SaveManagerFileTest, ARecordTheReaderWouldRefuseIsNotWritten) {
  SaveManager& store = Launch();
  store.SetCoins(10);

  store.data.gachaPhase = 0;  // written directly, past the setters' checks
  store.Save(false);

  EXPECT_EQ(WarningsWith("gachaPhase"), 1);
  EXPECT_EQ(Launch().GetCoins(), 10);
}

// No store is launched here: the file functions are static and need only the data folder that the
// fixture has set. The fixed size of 25 guards against a change that alters the marker's writer
// and this comparison alike.
TEST_F(SaveManagerFileTest, ConsentMarkerIsTheOneStringStream) {
  EXPECT_FALSE(SaveManager::FileExist("gdpr.bin"));

  EXPECT_TRUE(SaveManager::SaveToFile("gdpr.bin", "1"));

  EXPECT_EQ(FileBytes(dir_ / "gdpr.bin"), ConsentMarker::StreamOf("1"));
  EXPECT_EQ(std::filesystem::file_size(dir_ / "gdpr.bin"), 25u);
  EXPECT_TRUE(SaveManager::FileExist("gdpr.bin"));
}

TEST_F(SaveManagerFileTest, FileNamesStayInsideTheDataFolder) {
  const SaveData saved = Launch().data;
  // The folder has to exist, so that "inner/gdpr.bin" is refused because of its name and not
  // because its folder is missing.
  std::filesystem::create_directories(dir_ / "inner");

  for (const char* name : {"", ".", "..", "../gdpr.bin", "inner/gdpr.bin", "/tmp/gdpr.bin"}) {
    EXPECT_FALSE(SaveManager::SaveToFile(name, "1")) << name;
    EXPECT_FALSE(SaveManager::FileExist(name)) << name;
  }
  // The record's own file name is refused too, since a marker written there would replace the
  // player's save.
  EXPECT_FALSE(SaveManager::SaveToFile("SaveData.bin", "1"));
  EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "gdpr.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "inner" / "gdpr.bin"));
  EXPECT_EQ(RecordOnDisk(), saved);
}

// Registration has to come first, because scenes look component types up by name. The pointer made
// by create() lives until the end of the full expression, so the cast still sees a live object.
TEST_F(SaveManagerFileTest, ScenesCanPlaceTheStore) {
  RegisterSaveComponents();
  const engine::ComponentType* type = engine::ComponentRegistry::Find("SaveManager");
  ASSERT_NE(type, nullptr);
  EXPECT_NE(dynamic_cast<SaveManager*>(type->create().get()), nullptr);
}

}  // namespace
