#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "game/frame/IObjectFactory.h"

// Idle objects by kind, each kind first in, first out. A Get on an empty kind makes exactly one
// object through the factory. The pool does not check what is returned to it: every object must be
// returned once, under its own kind.
template <class T>
class ObjectPool {
 public:
  explicit ObjectPool(IObjectFactory<T>* factory) : factory_(factory) {}

  T* Get(int type) {
    std::deque<T*>& idle = Kind(type);
    if (idle.empty()) {
      T* made = factory_ ? factory_->Create(type) : nullptr;
      if (!made) return nullptr;
      idle.push_back(made);
    }
    T* obj = idle.front();
    idle.pop_front();
    return obj;
  }

  void Return(int type, T* obj) { Kind(type).push_back(obj); }

  void Create(int type, int count) {
    std::deque<T*>& idle = Kind(type);
    for (int i = 0; i < count && factory_; ++i)
      if (T* made = factory_->Create(type)) idle.push_back(made);
  }

  int Count(int type) { return static_cast<int>(Kind(type).size()); }

  // Every idle object: kinds in the order the pool first saw them, each from first to last.
  void ForEachIdle(const std::function<void(T*)>& visit) const {
    for (const auto& [type, idle] : kinds_)
      for (T* obj : idle) visit(obj);
  }

 private:
  std::deque<T*>& Kind(int type) {
    for (auto& [t, idle] : kinds_)
      if (t == type) return idle;
    kinds_.emplace_back(type, std::deque<T*>{});
    return kinds_.back().second;
  }

  IObjectFactory<T>* factory_;
  // Few kinds: a list in first-seen order.
  std::deque<std::pair<int, std::deque<T*>>> kinds_;
};
