/*
 * Frees the node that a dropped command still owns. RemoveSource frees nothing, as its voice
 * belongs to the engine's list or to an AddSource not yet applied.
 */
#include "engine/audio/AudioCommand.h"

#include "engine/audio/MixVoice.h"

namespace engine {

void DeleteOwnedNodes(const AudioCommand& command) {
  switch (command.kind) {
    case AudioCommandKind::AddSource:
      delete command.voice;
      break;
    case AudioCommandKind::SetClip:
      delete command.clipSwap;
      break;
    case AudioCommandKind::PlayOneShot:
      delete command.oneShot;
      break;
    default:
      break;
  }
}

}  // namespace engine
