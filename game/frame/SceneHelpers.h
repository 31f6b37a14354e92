#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Puts its object's renderer on a sorting layer and order on its first frame.
class TileScript : public engine::Component {
 public:
  int sortingOrder = 0;
  std::string layerName = "Background";
  void OnFirstFrame() override;
};

// Sets up its object's particle system on its first frame (layer, order, speed, playing or not).
class ParticlesController : public engine::Component {
 public:
  int sortingOrder = 0;
  float playbackSpeed = 1;
  bool initStarted = false;
  std::string layerName = "Background";
  void OnFirstFrame() override;
  void Play();
  void Stop();
};

// Holds a reference to the panda's container; nothing reads it.
class TargetBehaviour : public engine::Component {
 public:
  engine::GameObject* pandaContainer = nullptr;
};

void RegisterSceneHelperComponents();
