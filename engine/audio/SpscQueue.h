#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace engine {

// Bounded lock-free queue for exactly one producer thread and one consumer thread. Neither side ever
// blocks or allocates after construction: TryPush fails when full, TryPop when empty.
template <typename T>
class SpscQueue {
  static_assert(std::is_trivially_copyable_v<T>, "items are copied into slots without running code");

 public:
  // The capacity is rounded up to a power of two (at least 2).
  explicit SpscQueue(std::size_t capacity) : slots_(RoundUp(capacity)), mask_(slots_.size() - 1) {}

  // Producer side.
  bool TryPush(const T& item) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - headSeen_ == slots_.size()) {
      headSeen_ = head_.load(std::memory_order_acquire);
      if (tail - headSeen_ == slots_.size()) return false;
    }
    slots_[tail & mask_] = item;
    tail_.store(tail + 1, std::memory_order_release);
    return true;
  }

  // Consumer side.
  bool TryPop(T& item) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tailSeen_) {
      tailSeen_ = tail_.load(std::memory_order_acquire);
      if (head == tailSeen_) return false;
    }
    item = slots_[head & mask_];
    head_.store(head + 1, std::memory_order_release);
    return true;
  }

  std::size_t capacity() const { return slots_.size(); }

 private:
  static std::size_t RoundUp(std::size_t n) {
    std::size_t size = 2;
    while (size < n) size *= 2;
    return size;
  }

  std::vector<T> slots_;
  std::size_t mask_;
  // Each index sits on its own cache line with the copy of the other index that its side keeps.
  alignas(64) std::atomic<std::size_t> head_{0};
  std::size_t tailSeen_ = 0;
  alignas(64) std::atomic<std::size_t> tail_{0};
  std::size_t headSeen_ = 0;
};

}  // namespace engine
