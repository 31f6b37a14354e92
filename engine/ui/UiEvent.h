#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A widget's listener list (a button's click, a slider's value). Invoke calls the listeners present when it
// starts, in the order they were added; listeners added or removed meanwhile count from the next Invoke, so
// a listener may safely replace the whole list.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener. An empty function is not added (0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    entries_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { entries_.clear(); }
  // Every listener goes; this one stays.
  int ReplaceListeners(Listener listener) {
    RemoveAllListeners();
    return AddListener(std::move(listener));
  }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Listener>> calls;
    calls.reserve(entries_.size());
    for (const Entry& e : entries_) calls.push_back(e.listener);
    for (const auto& call : calls) (*call)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace engine
