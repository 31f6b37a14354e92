// Encode and decode of a full save record (every costume owned and counted, 45 flags, 20 friends).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/serial/NrbfReader.h"
#include "progression/save/SaveCloudText.h"
#include "progression/save/SaveDataReader.h"
#include "progression/save/SaveDataWriter.h"

namespace {

// The lists are cleared first so that entries NewRecord may have put there are not stored twice.
// Every id below the enum's count value is then added, so the record grows with the enums.
SaveData BusyRecord() {
  SaveData data = SaveData::NewRecord();
  data.costumesUnlocked.clear();
  for (int id = 0; id < static_cast<int>(CostumeId::COSTUME_COUNT); ++id) {
    data.costumesUnlocked.push_back(static_cast<CostumeId>(id));
    // Repeat counts cycle through 1, 2 and 3: id 4 gets 1 + 1 = 2.
    data.costumesRepeated.Set(static_cast<CostumeId>(id), 1 + id % 3);
  }
  data.charactersUnlocked.clear();
  for (int id = 0; id < static_cast<int>(CharacterId::CHARACTER_COUNT); ++id) {
    data.charactersUnlocked.push_back(static_cast<CharacterId>(id));
  }
  for (std::size_t i = 0; i < data.achievementStatus.size(); ++i) data.achievementStatus[i] = i % 2 == 0;
  for (int i = 0; i < 20; ++i) data.closestFriends.emplace_back("facebook:" + std::to_string(i), "Friend", 100 * i);
  return data;
}

// The record is built once outside the loop, so only encoding is timed. It never changes, so the
// last stream's size holds for every iteration when the byte rate is worked out.
void EncodeFullRecord(benchmark::State& state) {
  const SaveData data = BusyRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto stream = SaveDataWriter::Write(data);
    bytes = stream->size();
    benchmark::DoNotOptimize(stream);
  }
  state.counters["stream_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(EncodeFullRecord);

void DecodeFullRecord(benchmark::State& state) {
  // Encoding happens once, before the timing. The result is dereferenced unchecked, so this relies
  // on Write succeeding for the busy record.
  const std::vector<std::uint8_t> stream = *SaveDataWriter::Write(BusyRecord());
  for (auto _ : state) {
    auto data = SaveDataReader::Read(stream);
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(DecodeFullRecord);

// The generic reader alone (object graph, no record checks).
void ReadFullRecordGraph(benchmark::State& state) {
  // Uses the same stream as DecodeFullRecord, so the difference between the two times is what
  // SaveDataReader adds on top of parsing the graph.
  const std::vector<std::uint8_t> stream = *SaveDataWriter::Write(BusyRecord());
  for (auto _ : state) {
    auto graph = engine::nrbf::Reader::Read(stream);
    benchmark::DoNotOptimize(graph);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(ReadFullRecordGraph);

// One iteration covers both directions, record to text and back, so the time is their sum.
void CloudTextRoundTrip(benchmark::State& state) {
  const SaveData data = BusyRecord();
  for (auto _ : state) {
    auto back = SaveCloudText::ToRecord(*SaveCloudText::FromRecord(data));
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(CloudTextRoundTrip);

}  // namespace
