#pragma once

#include <list>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/SingleInstance.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FormationDescription;
class JsonManager;
class Rock;
class RockFormation;
class WavesGroupDescription;

// The play field: lays the waves of rocks from the wave generator, keeps the waves on the field (newest
// first), moves the goal trigger with the wave ahead of the panda, owns the shared rock pool, freezes and
// clears rocks, and tells the other services of every wave in a fixed order. It also picks the moment a
// queued exotic phase replaces the waves. Clearing and counting are in RocksControllerClearing.cpp.
//
// Scene values must keep initialRockPosY above distanceToAddWave (their difference is the spacing of the
// waves) and at most kFormationPoolSize waves between the top and limitYPosition; the run start checks
// the first rule and falls back to a safe spacing when it fails.
class RocksController : public SingleInstanceBehaviour<RocksController> {
 public:
  using FormationList = std::list<RockFormation*>;

  static constexpr int kFormationPoolSize = 6;
  // Rocks made on the first frame for kinds 0 to 5 (diagonal and lava rocks on demand).
  static constexpr int kPrefilledRocks[] = {7, 5, 3, 5, 5, 5};
  // Fall speed of every run's rocks from its start.
  static constexpr float kRunStartRockSpeed = -5.1f;
  // A hidden event holds the waves back this long (the flag nothing reads).
  static constexpr float kHiddenEventRockPause = 4.0f;
  // Widest ordinary rock, in columns.
  static constexpr int kGiantColumns = 4;

  // Scene values.
  engine::GameObject* target = nullptr;
  engine::GameObject* panelContinue = nullptr;
  engine::GameObject* goalCollision = nullptr;
  JsonManager* json = nullptr;
  bool hasTried = false;
  bool middleDeath = false;
  float timeToAddFirstWave = 1.8f;
  float rockSpeed = -3.66f;
  int numberRows = 7;
  float firstRockPosX = -4.0f;
  float lastRockPosX = 5.0f;
  float initialRockPosY = 5.0f;
  float limitYPosition = -4.0f;
  bool noRocks = false;
  float distanceToAddWave = 7.5f;
  float rocksInitialX = 0;
  float rocksEndX = 0;
  float singleRockHalfWidth = 0;

  // Run state.
  float rockSeparation = 0;
  float totalTime = 0;
  bool gameStarted = false;
  Rock* currentWaveRock = nullptr;
  std::unique_ptr<WavesGroupDescription> waveGroup;
  FormationList CurrentFormations;
  FormationList formationsPool;
  // The wave ahead of the panda; CurrentFormations.end() when there is none.
  FormationList::iterator currentFormationNode = CurrentFormations.end();
  bool firstWave = true;
  std::unique_ptr<ObjectPool<Rock>> rocksPool;
  int currentWave = 0;
  bool exoticSet = false;
  engine::Vec2 goalCollisionVelocity{};
  std::vector<Rock*> closestRocks;
  bool avoidRocks = false;

  RocksController();
  ~RocksController() override;

  void OnFirstFrame() override { Init(); }
  void OnPhysicsStep(float dt) override;

  void OnGameEnd() override;
  void OnGamePoint(bool wave) override;
  void OnGameFreeze() override;
  void OnGameUnfreeze() override;

  // Pools and wave generator; runs once.
  void Init();
  // The in-run screen's start after the player's first tap.
  void StartRocks();
  void ResetRocks();
  void AdvanceWave();
  void RemoveIfNeeded();
  void UpdateWaveNumber(int points);
  bool HasCurrentWave() const { return currentFormationNode != CurrentFormations.end(); }
  RockFormation* CurrentWave() const { return HasCurrentWave() ? *currentFormationNode : nullptr; }

  void AddObjectAboveCurrentWave(engine::Transform* object, float offsetY, float offsetX, bool hasCollider);
  // x is absolute; y is on top of the formation's leftmost rock; the object falls with it.
  void AddObjectAboveWave(RockFormation* formation, engine::Transform* object, float offsetY, float offsetX,
                          bool hasCollider);

  void AddRocksWave();
  // Lays a description with a free formation; none when no formation is free.
  RockFormation* AddFormation(const FormationDescription& description);

  void ClearClosestRocks(engine::Transform* pandaTransform, float amountToBreakPercentage, float verticalForce);
  // Rocks above the limit in the current wave and all newer ones.
  int GetRockCount() const;
  void DisableRocks(float seconds);
  void EnableRocks();
  // Nothing in the game calls these two.
  void ClearRandomRocks(float fraction, int chance);
  void UpdateRocksSpeed(float speed);

  const engine::MethodTable& methods() const override;

 private:
  // The rock pool's kind and columns for a run of rocks starting at a column.
  static int KindForRun(int run);
  // Checks the spacing rule; logs and falls back when it fails.
  void EnsureWaveSpacing();
  // A formation is free for the next wave, reclaiming a passed one below the limit if needed.
  bool HasFreeFormation();
  void RecycleOldest();
  void TellServices();
  void ForEachCurrentRock(void (*visit)(Rock&));

  std::vector<std::unique_ptr<RockFormation>> formationStorage_;
  bool initialised_ = false;
  bool shortageReported_ = false;
};
