/*
 * Runs the main thread's end of the audio: opens a device, starts the engine on it, owns the
 * sources and passes their requests on. A request goes straight into the lock-free queue, or into
 * a waiting list once the queue is full. Each Advance moves waiting requests on in order, lets the
 * device run and then frees the nodes the mix has handed back. The destructor stops the device
 * first, so nothing renders while voices are torn down.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/MixEngine.h"
#include "engine/audio/MixVoice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<AudioDevice> Opened(std::unique_ptr<AudioDevice> device, int sampleRate) {
  // A null device pointer takes the same fallback as a failed Open.
  if (device && device->Open(sampleRate)) return device;
  Log::Warning("audio: playing on the null device instead");
  auto fallback = std::make_unique<NullAudioDevice>();
  fallback->Open(sampleRate);
  return fallback;
}

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device) : AudioMixer(std::move(device), Options{}) {}

AudioMixer::AudioMixer(std::unique_ptr<AudioDevice> device, Options options)
    : device_(Opened(std::move(device), options.sampleRate)),
      commands_(options.queueCapacity),
      returns_(options.queueCapacity),
      engine_(std::make_unique<MixEngine>(device_->sampleRate(), commands_, returns_)) {
  // Comes last because the device's thread may call Render at once, and that needs the finished
  // engine and both queues.
  device_->Start(*engine_);
}

AudioMixer::~AudioMixer() {
  device_->Stop();
  engine_.reset();
  // These requests never reached the queue, so the engine's destructor has not freed their nodes.
  for (const AudioCommand& command : waiting_) DeleteOwnedNodes(command);
}

AudioSource& AudioMixer::CreateSource(std::string name) {
  auto* voice = new SourceVoice;
  sources_.push_back(std::unique_ptr<AudioSource>(new AudioSource(*this, *voice, std::move(name))));
  Send({.kind = AudioCommandKind::AddSource, .voice = voice});
  return *sources_.back();
}

void AudioMixer::DestroySource(AudioSource& source) {
  const auto found =
      std::find_if(sources_.begin(), sources_.end(), [&](const auto& own) { return own.get() == &source; });
  if (found == sources_.end()) {
    Log::Warning("audio: source '" + source.name() + "' is not one of this mixer's");
    return;
  }
  // Sent before the erase, which destroys the source that holds the reference to the voice. The
  // voice itself lives on until the mix hands it back.
  Send({.kind = AudioCommandKind::RemoveSource, .voice = &source.voice_});
  sources_.erase(found);
}

void AudioMixer::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Send({.kind = AudioCommandKind::SetGlobalPause, .value = paused ? 1.0 : 0.0});
  Emit({AudioEventKind::GlobalPause, {}, {}, paused ? 1.0f : 0.0f});
}

void AudioMixer::Advance(double seconds) {
  FlushWaiting();
  // A device that mixes here takes in everything before the frame's audio, so positions stay exact.
  while (!waiting_.empty() && device_->rendersOnCaller()) {
    device_->Advance(0);
    FlushWaiting();
  }
  device_->Advance(seconds);
  FlushWaiting();
  returns_.DeleteReturned();
}

std::shared_ptr<const AudioClip> AudioMixer::LoadClip(const std::string& path) const {
  return LoadWav(path, sampleRate());
}

void AudioMixer::Send(const AudioCommand& command) {
  // Once one request waits, later ones must wait too; otherwise a Play could overtake the
  // AddSource of its own voice.
  if (waiting_.empty() && commands_.TryPush(command)) return;
  waiting_.push_back(command);
}

void AudioMixer::FlushWaiting() {
  while (!waiting_.empty() && commands_.TryPush(waiting_.front())) waiting_.pop_front();
}

void AudioMixer::Emit(const AudioEvent& event) const {
  if (listener_ != nullptr) listener_->OnAudioEvent(event);
}

}  // namespace engine
