/*
 * Forwards handle calls to the shared node that holds the tween's state, so every copy of a handle
 * sees the same changes. Each call checks for an empty handle first, which lets chained settings
 * run on one without effect. The Apply functions do the work behind the chaining templates in the
 * header, and Sequence passes its building calls on to its SequenceNode.
 */
#include "engine/fx/Tween.h"

#include "engine/core/Log.h"
#include "engine/fx/SequenceNode.h"

namespace engine {

bool TweenHandle::IsActive() const { return node_ && !node_->killed; }

bool TweenHandle::IsPlaying() const { return IsActive() && !node_->paused && !node_->complete(); }

bool TweenHandle::IsComplete() const { return node_ && node_->complete(); }

void TweenHandle::Kill(bool complete) {
  if (!IsActive()) return;
  if (node_->parent) {
    Log::Warning("tween: a tween inside a sequence is controlled by its sequence");
    return;
  }
  // Completion comes before the killed mark, so the node is still active while it jumps to its
  // end. Later calls stop at the IsActive test, so a second Kill does nothing.
  if (complete && node_->Alive()) node_->Complete();
  node_->killed = true;
}

void TweenHandle::Complete() { Kill(true); }

void TweenHandle::Pause() {
  if (node_) node_->paused = true;
}

void TweenHandle::Play() {
  if (node_) node_->paused = false;
}

double TweenHandle::Elapsed() const { return node_ ? node_->position() : 0; }

double TweenHandle::Duration() const { return node_ ? node_->FullDuration() : 0; }

void TweenHandle::ApplyDelay(float seconds) {
  if (node_) node_->delay = seconds > 0 ? seconds : 0;
}

void TweenHandle::ApplyLoops(int loops, LoopType type) {
  if (!node_) return;
  // Any negative count becomes -1 for endless, and 0 becomes a single play: -3 gives -1, 0 gives
  // 1, 4 stays 4.
  node_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  node_->loopType = type;
}

void TweenHandle::ApplyUpdate(bool unscaled) {
  if (node_) node_->unscaled = unscaled;
}

void TweenHandle::ApplyOnComplete(std::function<void()> action) {
  if (node_) node_->onComplete = std::move(action);
}

void TweenHandle::ApplyLink(GameObject& object) {
  if (!node_) return;
  node_->link = ObjectLife::Of(object);
  node_->linked = true;
}

Tween& Tween::SetEase(Ease ease) {
  if (node_) node_->ease = ease;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (node_) node_->relative = relative;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  if (node_) node_->snapping = snapping;
  return *this;
}

Sequence::Sequence(std::shared_ptr<SequenceNode> node) : TweenSettings(std::move(node)) {}

// The cast holds because a Sequence can only be built from a SequenceNode or left empty.
SequenceNode* Sequence::sequence() const { return static_cast<SequenceNode*>(node_.get()); }

Sequence& Sequence::Append(const TweenHandle& tween) {
  // The result is dropped to keep the chain going: a refused tween is logged by the node and the
  // sequence stays as it was. An empty handle is refused in the same way.
  if (node_) sequence()->Append(tween.node());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (node_) sequence()->Join(tween.node());
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (node_) sequence()->Insert(at, tween.node());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (node_) sequence()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (node_) sequence()->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (node_) sequence()->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (node_) sequence()->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace engine
