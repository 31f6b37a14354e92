#pragma once

#include <cstddef>

#include "engine/audio/SpscQueue.h"

namespace engine {

struct MixNode;

// The way back for nodes the mix thread has finished with. The mix thread never blocks here: when the
// queue is full it parks the node on an intrusive list and retries on its next block.
class NodeReturnQueue {
 public:
  explicit NodeReturnQueue(std::size_t capacity) : queue_(capacity) {}
  NodeReturnQueue(const NodeReturnQueue&) = delete;
  NodeReturnQueue& operator=(const NodeReturnQueue&) = delete;
  // Deletes every node still on the way; only when neither thread uses the queue any more.
  ~NodeReturnQueue();

  void Return(MixNode* node);  // mix thread
  void RetryParked();          // mix thread
  void DeleteReturned();       // main thread

 private:
  SpscQueue<MixNode*> queue_;
  MixNode* parked_ = nullptr;
};

}  // namespace engine
