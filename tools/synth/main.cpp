// Writes the game's sound files and their manifest: morvo_synth_gen <output folder>.
// Deterministic: the same build writes the same bytes. WAVE files in the folder that the catalogue no
// longer makes are removed.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tools/synth/Catalogue.h"
#include "tools/synth/Music.h"
#include "tools/synth/SoundKit.h"
#include "tools/synth/WavWriter.h"

namespace {

// Every file must be clearly audible and keep its headroom.
constexpr double kMinimumRms = 0.01;
constexpr double kMaximumPeak = 0.99;
constexpr double kMusicRms = 0.13;
// Lies below kMaximumPeak, so a clip limited to this ceiling passes the peak check in Write.
constexpr double kMusicCeiling = 0.9;

// Writes the files and keeps the tally that main needs at the end. `ok` only ever goes from true
// to false, so one bad file fails the run while the others are still written.
struct Writer {
  std::filesystem::path folder;
  std::set<std::string> written;
  std::uintmax_t bytes = 0;
  bool ok = true;

  void Write(const std::string& file, const synth::Sound& sound) {
    const double rms = sound.Rms();
    const double peak = sound.Peak();
    // A sound that fails here is still written and counted; only the message and the exit code
    // tell of it.
    if (rms < kMinimumRms || peak >= kMaximumPeak) {
      std::fprintf(stderr, "synth: %s fails its level check (rms %.4f, peak %.4f)\n", file.c_str(), rms, peak);
      ok = false;
    }
    const std::filesystem::path path = folder / file;
    if (!synth::WriteWav(path.string(), sound)) {
      std::fprintf(stderr, "synth: cannot write %s\n", path.string().c_str());
      ok = false;
      // The name stays out of `written`, so the clean-up in main treats a .wav left under it as
      // stale.
      return;
    }
    written.insert(file);
    bytes += std::filesystem::file_size(path);
    std::printf("%-34s %6.2f s  rms %.3f  peak %.3f\n", file.c_str(), sound.seconds(), rms, peak);
  }
};

// Nothing is escaped, so ids, names and keys must hold no quotes or backslashes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Uses the same VariantFileName calls as the writing loop, so the manifest names match the files
// on disk.
std::string FileList(const synth::CatalogueEntry& entry) {
  std::string list = "[";
  for (std::size_t i = 0; i < entry.variants.size(); ++i) {
    list += (i ? ", " : "") + Quoted(synth::VariantFileName(entry.id, static_cast<int>(i)));
  }
  return list + "]";
}

}  // namespace

// Exits with 2 on wrong usage, 1 when a file failed its level check or could not be written, and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  Writer writer{argv[1], {}, 0, true};
  std::error_code error;
  // The error is not reported here: without a folder each write fails and clears `ok`.
  std::filesystem::create_directories(writer.folder, error);

  const synth::Catalogue catalogue = synth::GameSounds();
  std::ostringstream manifest;
  manifest << "{\n  \"sampleRate\": " << synth::kRate << ",\n";
  // Renders each entry's variants and adds its manifest line in the same pass, so both follow
  // catalogue order.
  auto writeEntries = [&](const char* key, const std::vector<synth::CatalogueEntry>& entries, bool withLoop) {
    manifest << "  " << Quoted(key) << ": [\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const synth::CatalogueEntry& entry = entries[i];
      for (std::size_t variant = 0; variant < entry.variants.size(); ++variant) {
        synth::Sound sound = entry.variants[variant]();
        // Must come before Write, whose level check measures the final sound.
        sound.Normalize(entry.peakDecibels);
        writer.Write(synth::VariantFileName(entry.id, static_cast<int>(variant)), sound);
      }
      manifest << "    {\"id\": " << Quoted(entry.id) << ", \"value\": " << entry.value;
      if (withLoop) manifest << ", \"loop\": " << (entry.loop ? "true" : "false");
      manifest << ", \"files\": " << FileList(entry) << "}" << (i + 1 < entries.size() ? "," : "") << "\n";
    }
    // The comma is right after either list, since the music members follow.
    manifest << "  ],\n";
  };
  writeEntries("sounds", catalogue.sounds, true);
  writeEntries("groups", catalogue.groups, false);

  std::vector<synth::MusicClip> music = synth::ComposeMusic(synth::kRate);
  manifest << "  \"musicOverlap\": " << synth::kMusicOverlap << ",\n  \"music\": [\n";
  for (std::size_t i = 0; i < music.size(); ++i) {
    synth::MusicClip& clip = music[i];
    clip.sound.MatchLoudness(kMusicRms, kMusicCeiling);  // the clips follow one another: even loudness
    writer.Write(clip.name + ".wav", clip.sound);
    manifest << "    {\"file\": " << Quoted(clip.name + ".wav") << ", \"key\": " << Quoted(clip.key)
             << ", \"bpm\": " << clip.bpm << ", \"bars\": " << clip.bars << "}" << (i + 1 < music.size() ? "," : "")
             << "\n";
  }
  manifest << "  ]\n}\n";

  std::ofstream(writer.folder / "sounds.json", std::ios::trunc) << manifest.str();
  // Runs after all writes, because `written` must be complete before it decides what is stale.
  // Only .wav files directly in the folder are candidates, so sounds.json stays, but a .wav put
  // there by hand is removed.
  for (const auto& item : std::filesystem::directory_iterator(writer.folder, error)) {
    const std::string name = item.path().filename().string();
    if (item.path().extension() == ".wav" && writer.written.count(name) == 0) {
      std::filesystem::remove(item.path(), error);
      std::printf("removed stale %s\n", name.c_str());
    }
  }
  std::printf("%zu files, %.2f MB\n", writer.written.size(), static_cast<double>(writer.bytes) / (1024.0 * 1024.0));
  return writer.ok ? 0 : 1;
}
