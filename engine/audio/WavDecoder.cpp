/*
 * Turns WAVE data from memory or a file into a float AudioClip with the help of SDL. Both entry
 * points wrap their source in an SDL_RWops and meet in DecodeRw, which loads the samples, converts
 * them and builds the clip.
 */
#include "engine/audio/WavDecoder.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> Fail(const std::string& name, const std::string& why) {
  Log::Warning("audio: cannot decode '" + name + "': " + why);
  return nullptr;
}

// Takes ownership of rw (SDL_LoadWAV_RW closes it).
std::shared_ptr<const AudioClip> DecodeRw(std::string name, SDL_RWops* rw, int targetRate) {
  // Both callers pass the result of opening the source straight in, so a missing file ends here.
  if (rw == nullptr) return Fail(name, SDL_GetError());
  SDL_AudioSpec fileFormat{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(rw, 1, &fileFormat, &data, &length) == nullptr) return Fail(name, SDL_GetError());
  // SDL owns the loaded data, so each return from here to the copy below has to free it first.
  if (length == 0 || fileFormat.channels == 0 || fileFormat.freq <= 0) {
    SDL_FreeWAV(data);
    return Fail(name, "no audio data");
  }

  const int channels = fileFormat.channels == 1 ? 1 : 2;
  const int rate = targetRate > 0 ? targetRate : fileFormat.freq;
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, fileFormat.format, fileFormat.channels, fileFormat.freq, AUDIO_F32SYS,
                        static_cast<Uint8>(channels), rate) < 0) {
    SDL_FreeWAV(data);
    return Fail(name, SDL_GetError());
  }
  // SDL converts in place and may need more room than the input on the way: 1000 bytes with a
  // len_mult of 4 take a buffer of 4000.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.needed ? cvt.len_mult : 1));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  std::size_t converted = length;
  if (cvt.needed) {
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (SDL_ConvertAudio(&cvt) < 0) return Fail(name, SDL_GetError());
    // The result can be shorter than the buffer; what lies beyond len_cvt is not audio.
    converted = static_cast<std::size_t>(cvt.len_cvt);
  }

  // The division drops trailing bytes that do not fill a whole float.
  std::vector<float> samples(converted / sizeof(float));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
  return AudioClip::FromPcm(std::move(name), rate, channels, std::move(samples));
}

}  // namespace

std::shared_ptr<const AudioClip> DecodeWav(std::string name, std::span<const std::uint8_t> bytes, int targetRate) {
  if (bytes.empty()) return Fail(name, "empty data");
  // SDL takes the size as an int, so a larger one would not survive the cast below.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return Fail(name, "too large");
  return DecodeRw(std::move(name), SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), targetRate);
}

std::shared_ptr<const AudioClip> LoadWav(const std::string& path, int targetRate) {
  return DecodeRw(std::filesystem::path(path).stem().string(), SDL_RWFromFile(path.c_str(), "rb"), targetRate);
}

}  // namespace engine
