// The generated sound files in assets/audio and their manifest: complete, loadable, audible, unclipped,
// and the loops seamless.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

const std::filesystem::path kFolder = std::filesystem::path(MORVO_ASSETS_DIR) / "audio";

// Root mean square over [begin, end). An empty range divides by 1 instead of 0 and gives 0.
double Rms(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(end - begin, 1)));
}

// Typical level over a stretch, not swayed by a bird or a crackle in it.
double MedianLevel(const std::vector<float>& samples, std::size_t begin, std::size_t end) {
  // Works on a copy, because finding the median reorders the values. The range must hold at least
  // one sample.
  std::vector<float> levels;
  for (std::size_t i = begin; i < end; ++i) levels.push_back(std::abs(samples[i]));
  // Puts the median in the middle place without sorting the rest. With an even count it is the
  // upper of the two middle values.
  std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2), levels.end());
  return levels[levels.size() / 2];
}

// The test framework makes a new fixture for each test, so the manifest is read afresh and listed_
// starts empty every time.
class AudioAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(kFolder / "sounds.json");
    // A fatal failure in SetUp keeps the test body from running, so the tests can index the
    // manifest without asking again whether it is an object.
    ASSERT_TRUE(in) << "no manifest in " << kFolder;
    std::stringstream text;
    text << in.rdbuf();
    manifest_.Parse(text.str().c_str());
    ASSERT_FALSE(manifest_.HasParseError());
    ASSERT_TRUE(manifest_.IsObject());
  }

  // Loads a listed file and checks what every file must satisfy.
  std::shared_ptr<const AudioClip> LoadChecked(const std::string& file) {
    listed_.insert(file);
    const auto clip = LoadWav((kFolder / file).string());
    EXPECT_NE(clip, nullptr) << file;
    // Fatal assertions need a function that returns void, so a failed load is recorded above and
    // handed on as null. Callers must check for it.
    if (!clip) return nullptr;
    const std::vector<float>& samples = clip->samples();
    // Compares by size without sign, so a deep negative swing counts as much as a positive one.
    const float peak = std::abs(
        *std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    EXPECT_EQ(clip->sampleRate(), manifest_["sampleRate"].GetInt()) << file;
    EXPECT_GT(clip->length(), 0.04) << file;
    EXPECT_GT(Rms(samples, 0, samples.size()), 0.01) << file << " is too quiet";
    EXPECT_LT(peak, 0.99f) << file << " has no headroom";
    return clip;
  }

  rapidjson::Document manifest_;
  std::set<std::string> listed_;
};

TEST_F(AudioAssetsTest, EverySoundAndGroupHasAudibleFiles) {
  const auto& sounds = manifest_["sounds"];
  const auto& groups = manifest_["groups"];
  // Exact counts: adding or removing a sound or a group means changing these numbers as well.
  ASSERT_EQ(sounds.Size(), 29u);
  ASSERT_EQ(groups.Size(), 13u);
  for (const auto* list : {&sounds, &groups}) {
    for (rapidjson::SizeType i = 0; i < list->Size(); ++i) {
      const auto& entry = (*list)[i];
      SCOPED_TRACE(entry["id"].GetString());
      // The number stored with an entry must equal its position, so an entry cannot be moved or
      // inserted without renumbering those after it.
      EXPECT_EQ(entry["value"].GetInt(), static_cast<int>(i));  // listed in enumeration order
      std::vector<std::vector<float>> variants;
      for (const auto& file : entry["files"].GetArray()) {
        const auto clip = LoadChecked(file.GetString());
        if (clip) variants.push_back(clip->samples());
      }
      // A group needs three files that load, a single sound just one. Files that failed to load
      // are not in variants and do not count.
      EXPECT_GE(variants.size(), list == &groups ? 3u : 1u);
      for (std::size_t a = 0; a < variants.size(); ++a) {
        // Compares every pair once, so three variants give 0-1, 0-2 and 1-2. The same recording
        // under two names fails here.
        for (std::size_t b = a + 1; b < variants.size(); ++b) EXPECT_NE(variants[a], variants[b]);
      }
    }
  }
}

TEST_F(AudioAssetsTest, LoopingSoundsHaveNoSeam) {
  // Counted so that the test cannot pass by finding no loops in the manifest.
  int loops = 0;
  for (const auto& entry : manifest_["sounds"].GetArray()) {
    if (!entry["loop"].GetBool()) continue;
    ++loops;
    const std::string file = entry["files"][0].GetString();
    SCOPED_TRACE(file);
    const auto clip = LoadChecked(file);
    ASSERT_NE(clip, nullptr);
    const std::vector<float>& s = clip->samples();
    // The jump from the last sample back to the first is no bigger than the sound's usual step...
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2), steps.end());
    // With a usual step of 0.01 the jump may be up to 0.041. The added 0.001 leaves room for very
    // quiet sounds, whose median step can be close to 0.
    EXPECT_LE(std::abs(s.front() - s.back()), 4.0f * steps[steps.size() / 2] + 1e-3f);
    // ...and neither end fades: the level just before the seam matches the level just after it.
    const std::size_t window = static_cast<std::size_t>(clip->sampleRate() / 2);
    const double head = MedianLevel(s, 0, window);
    const double tail = MedianLevel(s, s.size() - window, s.size());
    // Larger over smaller, so it does not matter which end is louder: levels of 0.10 and 0.15 give
    // 1.5 and pass.
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 2.0);
  }
  EXPECT_GE(loops, 7);
}

TEST_F(AudioAssetsTest, MusicClipsAreWholeBarsPlusAFadedOverlap) {
  const auto& music = manifest_["music"];
  ASSERT_GE(music.Size(), 10u);
  const double overlap = manifest_["musicOverlap"].GetDouble();
  EXPECT_NEAR(overlap, 0.08, 1e-9);
  double previousBpm = 0;
  for (const auto& entry : music.GetArray()) {
    const std::string file = entry["file"].GetString();
    SCOPED_TRACE(file);
    const auto clip = LoadChecked(file);
    ASSERT_NE(clip, nullptr);
    const double bars = entry["bars"].GetDouble();
    const double bpm = entry["bpm"].GetDouble();
    // Four beats to a bar and 60 / bpm seconds to a beat: 8 bars at 120 bpm are 16 seconds, and
    // 16.08 with the overlap. The tolerance is two sample frames.
    EXPECT_NEAR(clip->length(), bars * 4 * 60 / bpm + overlap, 2.0 / clip->sampleRate());
    EXPECT_LE(clip->length(), 20.0);
    // Strictly rising, so two clips at the same tempo fail too. The first is compared with 0.
    EXPECT_GT(bpm, previousBpm);  // later clips are faster
    previousBpm = bpm;
    const std::vector<float>& s = clip->samples();
    EXPECT_LT(Rms(s, s.size() - 20, s.size()), 0.02);  // faded out under the next clip
  }
}

TEST_F(AudioAssetsTest, FolderHoldsOnlyListedFilesAndStaysSmall) {
  // Gathers the names straight from the manifest, without decoding a file, because names collected
  // by other tests are not kept.
  for (const auto* list : {&manifest_["sounds"], &manifest_["groups"]}) {
    for (const auto& entry : list->GetArray()) {
      for (const auto& file : entry["files"].GetArray()) listed_.insert(file.GetString());
    }
  }
  for (const auto& entry : manifest_["music"].GetArray()) listed_.insert(entry["file"].GetString());
  std::uintmax_t bytes = 0;
  for (const auto& item : std::filesystem::directory_iterator(kFolder)) {
    // Passes over the manifest itself, which lies in the same folder.
    if (item.path().extension() != ".wav") continue;
    EXPECT_TRUE(listed_.count(item.path().filename().string())) << item.path() << " is not in the manifest";
    bytes += item.file_size();
  }
  // The other direction: the loop above finds files nobody lists, this one finds listed files that
  // are not there.
  for (const std::string& file : listed_) EXPECT_TRUE(std::filesystem::exists(kFolder / file)) << file;
  // The limit of 15 MiB is for the sound files together, not for each one.
  EXPECT_LT(bytes, 15u * 1024 * 1024);
}

}  // namespace
}  // namespace engine
