#pragma once

// Makes a new, fully set-up object of a kind for a pool.
template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual T* Create(int type) = 0;
};
