/*
 * Writes records out and reads them back, expecting equality, both as a binary stream and as the
 * Base64 text used for the cloud. The remaining tests cover the failures of that path: texts that
 * don't decode to a record, and a record that can't be written at all.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/serial/Base64.h"
#include "progression/save/SaveCloudText.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataWriter.h"
#include "tests/progression/save/FullRecord.h"
#include "tests/progression/save/SaveStreamTestSupport.h"

namespace {

class SaveDataRoundTrip : public testing::Test {
 protected:
  // The replaced sink is kept and put back after each test.
  void SetUp() override { previous_ = engine::Log::SetSink({}); }
  void TearDown() override { engine::Log::SetSink(previous_); }

  engine::Log::Sink previous_;
};

TEST_F(SaveDataRoundTrip, AFullRecordComesBackWithEveryValue) {
  const SaveData full = FullRecord();
  // These sizes guard the comparison below: if FullRecord lost its content, two nearly empty
  // records would still compare equal.
  ASSERT_EQ(full.costumesUnlocked.size(), 66u);
  ASSERT_EQ(full.achievementStatus.size(), 45u);
  ASSERT_EQ(full.closestFriends.size(), 20u);
  const auto read = SaveDataReader::Read(StreamOf(full));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, full);
  // Insertion order of the maps survives (it is the enumeration order the game sees).
  EXPECT_EQ(read->costumesRepeated.begin()->first, CostumeId::MORVO);
  // FullRecord adds its counts in the order 0, 5, 10, ..., so the second key is costume 5, not
  // costume 1.
  EXPECT_EQ(std::next(read->costumesRepeated.begin())->first, CostumeId::WARRIOR);
  EXPECT_EQ(read->closestFriends[3].Name, "Friend 3 \xC3\xB1\xF0\x9F\x90\xBC");
}

TEST_F(SaveDataRoundTrip, RecordsOfEveryCollectionSizeComeBack) {
  for (std::size_t count : {0u, 1u, 3u, 4u, 5u, 17u, 18u, 66u}) {
    SaveData data = SaveData::NewRecord();
    // A new record owns a costume already; without clearing, the list would hold one more than
    // count.
    data.costumesUnlocked.clear();
    data.costumesRepeated.Clear();
    data.achievementStatus.assign(count, true);
    data.closestFriends.clear();
    for (std::size_t i = 0; i < count; ++i) {
      // count never exceeds 66, so the ids stay valid and the map keys distinct. For 3, costumes
      // 0, 1 and 2 get repeat counts 0, 1 and 2.
      data.costumesUnlocked.push_back(static_cast<CostumeId>(i % 66));
      data.costumesRepeated.Set(static_cast<CostumeId>(i % 66), static_cast<std::int32_t>(i));
      data.closestFriends.emplace_back("c" + std::to_string(i), "", static_cast<std::int32_t>(i));
    }
    const auto read = SaveDataReader::Read(StreamOf(data));
    ASSERT_TRUE(read.has_value()) << count;
    EXPECT_EQ(*read, data) << count;
  }
}

TEST_F(SaveDataRoundTrip, TheCloudTextIsTheStreamInBase64BothWays) {
  const SaveData full = FullRecord();
  const auto text = SaveCloudText::FromRecord(full);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(engine::Base64::Decode(*text), StreamOf(full));
  EXPECT_EQ(text->find('\n'), std::string::npos);
  const auto read = SaveCloudText::ToRecord(*text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, full);
}

TEST_F(SaveDataRoundTrip, CloudTextThatIsNotARecordIsRefused) {
  const std::string good = SaveCloudText::FromRecord(SaveData::NewRecord()).value();
  // Dropping four characters removes one whole Base64 group, so the text decodes and the stream
  // reader has to notice the cut; dropping one breaks the Base64 itself. The last entry is 699050
  // groups, or 2796200 characters, which is well-formed Base64 for 2097150 zero bytes.
  const std::string bad[] = {
      "",
      "not base64 at all",
      good.substr(0, good.size() - 4),  // a valid Base64 text of a cut stream
      good.substr(0, good.size() - 1),  // not Base64
      engine::Base64::Encode(std::vector<std::uint8_t>{0x00, 0x01, 0x02}),
      good + "\n",
      std::string((2u << 20) / 3 * 4, 'A'),  // longer than any record
  };
  // Only the first 40 characters are printed, to keep a failure on the huge text legible.
  for (const std::string& text : bad) EXPECT_FALSE(SaveCloudText::ToRecord(text).has_value()) << text.substr(0, 40);
}

TEST_F(SaveDataRoundTrip, ATextThatIsNotUtf8CannotBeWritten) {
  SaveData data = SaveData::NewRecord();
  // C3 opens a two-byte UTF-8 sequence and nothing follows it. The writer refuses, and FromRecord
  // has to pass that failure on.
  data.nvsCommand = "\xC3";
  EXPECT_FALSE(SaveDataWriter::Write(data).has_value());
  EXPECT_FALSE(SaveCloudText::FromRecord(data).has_value());
}

}  // namespace
