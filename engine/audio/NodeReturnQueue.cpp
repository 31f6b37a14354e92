/*
 * Hands finished nodes from the mix thread to the main thread for deletion, with a linked list for
 * those the queue has no room for.
 */
#include "engine/audio/NodeReturnQueue.h"

#include "engine/audio/MixVoice.h"

namespace engine {

NodeReturnQueue::~NodeReturnQueue() {
  DeleteReturned();
  while (parked_ != nullptr) {
    MixNode* next = parked_->nextReturned;
    delete parked_;
    parked_ = next;
  }
}

void NodeReturnQueue::Return(MixNode* node) {
  if (node == nullptr) return;
  if (parked_ == nullptr && queue_.TryPush(node)) return;
  node->nextReturned = parked_;
  parked_ = node;
}

void NodeReturnQueue::RetryParked() {
  while (parked_ != nullptr) {
    MixNode* next = parked_->nextReturned;
    // Cleared before the push, as the node may be deleted once it is queued; a failed push
    // restores the link.
    parked_->nextReturned = nullptr;
    if (!queue_.TryPush(parked_)) {
      parked_->nextReturned = next;
      return;
    }
    parked_ = next;
  }
}

void NodeReturnQueue::DeleteReturned() {
  MixNode* node = nullptr;
  while (queue_.TryPop(node)) delete node;
}

}  // namespace engine
