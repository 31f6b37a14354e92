// The record as cloud text and back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/serial/Base64.h"
#include "progression/save/SaveCloudText.h"
#include "tests/progression/save/FullRecord.h"
#include "tests/progression/save/SaveStoreFixture.h"
#include "tests/progression/save/SaveStreamTestSupport.h"

namespace {

using SaveManagerCloudTextTest = SaveStoreTest;

TEST_F(SaveManagerCloudTextTest, TheTextCarriesTheWholeRecord) {
  SaveManager& store = Launch();
  store.data = FullRecord();
  const std::string text = store.dataToString();
  EXPECT_EQ(text, engine::Base64::Encode(StreamOf(FullRecord())));

  // The full record was never saved, so the second launch doesn't start with it; the equality
  // below can come only from stringToData.
  SaveManager& other = Launch();
  const int saves = SaveManager::saveTimes;
  EXPECT_TRUE(other.stringToData(text));
  EXPECT_EQ(other.data, FullRecord());
  // Loading text changes memory only, which leaves the caller to decide when the file is written.
  EXPECT_EQ(SaveManager::saveTimes, saves) << "the caller saves afterwards";
}

TEST_F(SaveManagerCloudTextTest, ARecordWithABadValueGivesTheFailureText) {
  SaveManager& store = Launch();
  // Draw phases start at 1. The record can't be turned into text, and the caller gets a fixed text
  // to compare with instead of an exception.
  store.data.gachaPhase = 0;
  EXPECT_EQ(store.dataToString(), SaveManager::kDataToStringError);
}

// text is a function, so the stream is built inside the running test. name also becomes the end of
// the test's name, so it must be unique and made of letters and digits.
struct BadCloudText {
  const char* name;
  std::function<std::string()> text;
};
// Without this, GoogleTest would print the raw bytes of the struct.
void PrintTo(const BadCloudText& param, std::ostream* out) { *out << param.name; }

class SaveManagerBadCloudTextTest : public SaveStoreTest, public testing::WithParamInterface<BadCloudText> {};

TEST_P(SaveManagerBadCloudTextTest, ChangesNothing) {
  SaveManager& store = Launch();
  // Memory and disk both start from a full record, so even a partly applied text would show as a
  // difference.
  store.data = FullRecord();
  store.Save(false);
  const int saves = SaveManager::saveTimes;

  EXPECT_FALSE(store.stringToData(GetParam().text()));

  EXPECT_EQ(store.data, FullRecord());
  EXPECT_EQ(RecordOnDisk(), FullRecord());
  EXPECT_EQ(SaveManager::saveTimes, saves);
}

// Encodes the stream directly, because dataToString would answer a bad record with its failure
// text and the bad value would never reach stringToData.
std::string TextOf(const SaveData& data) { return engine::Base64::Encode(StreamOf(data)); }

// Spoils an otherwise valid new record, so the refusal can have no other cause.
SaveData WithBadValue(const std::function<void(SaveData&)>& spoil) {
  SaveData data = SaveData::NewRecord();
  spoil(data);
  return data;
}

// The cases fail at successive stages. LineBroken is a good text with one line break inside, so
// whitespace is not skipped. CutShort keeps 400 characters, which decode cleanly to 300 bytes of
// an unfinished stream.
INSTANTIATE_TEST_SUITE_P(
    Texts, SaveManagerBadCloudTextTest,
    testing::Values(BadCloudText{"Empty", [] { return std::string(); }},
                    BadCloudText{"NotBase64", [] { return std::string("not base64 at all!"); }},
                    BadCloudText{"LineBroken", [] { return TextOf(SaveData::NewRecord()).insert(8, "\n"); }},
                    BadCloudText{"CutShort", [] { return TextOf(SaveData::NewRecord()).substr(0, 400); }},
                    BadCloudText{"NotAStream",
                                 [] {
                                   // Valid Base64, so decoding succeeds and the stream reader has
                                   // to refuse.
                                   return engine::Base64::Encode(std::vector<std::uint8_t>{1, 2, 3, 4});
                                 }},
                    BadCloudText{"Costume70",
                                 [] {
                                   // From here on the streams are well formed, and only the range
                                   // check can reject them.
                                   return TextOf(WithBadValue(
                                       [](SaveData& d) { d.currentCostume = static_cast<CostumeId>(70); }));
                                 }},
                    BadCloudText{"OwnedCostume70",
                                 [] {
                                   return TextOf(WithBadValue(
                                       [](SaveData& d) { d.costumesUnlocked.push_back(static_cast<CostumeId>(70)); }));
                                 }},
                    BadCloudText{"Phase0", [] { return TextOf(WithBadValue([](SaveData& d) { d.gachaPhase = 0; })); }}),
    [](const testing::TestParamInfo<BadCloudText>& param) { return param.param.name; });

}  // namespace
