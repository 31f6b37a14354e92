/*
 * Writes each audio event as one trace record while tracing is on, leaving out the source or clip
 * when its name is empty.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Trace.h"

namespace engine {

void AudioTraceListener::OnAudioEvent(const AudioEvent& event) {
  if (!Trace::enabled()) return;
  TraceEvent e("audio");
  e.Set("kind", ToString(event.kind));
  if (!event.source.empty()) e.Set("source", event.source);
  if (!event.clip.empty()) e.Set("clip", event.clip);
  e.Set("value", event.value);
}

}  // namespace engine
