/*
 * Runs the field of falling waves from the physics step. Each step checks whether the newest wave
 * has fallen far enough; if so, AddRocksWave takes a description from the wave generator, fills a
 * free formation with pooled rocks and pushes it to the front of CurrentFormations. Wave points
 * move currentFormationNode from older waves towards the front, and formations below the limit go
 * from the back of the list to formationsPool again. StartRocks has to run before waves are laid,
 * as it resets the run state and, if needed, builds the pools.
 */
#include "game/waves/RocksController.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/Utils.h"
#include "game/powerups/PowerUpsManager.h"
#include "game/scenery/DestructionManager.h"
#include "game/waves/EasterEggsManager.h"
#include "game/waves/ExoticManager.h"
#include "game/waves/FormationDescription.h"
#include "game/frame/ExtensionMethods.h"
#include "game/waves/RivalController.h"
#include "game/waves/Rock.h"
#include "game/waves/RockFactory.h"
#include "game/waves/RockFormation.h"
#include "game/waves/WavesGroupDescription.h"

namespace {

engine::Rigidbody2D* BodyOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Rigidbody2D>() : nullptr;
}

}  // namespace

// Defaulted here and not in the header, because the unique_ptr members need the complete types,
// which the header only declares, to delete what they hold.
RocksController::RocksController() = default;
RocksController::~RocksController() = default;

void RocksController::Init() {
  if (initialised_) return;
  initialised_ = true;
  CurrentFormations.clear();
  formationsPool.clear();
  currentFormationNode = CurrentFormations.end();
  for (int i = 0; i < kFormationPoolSize; ++i) {
    // formationStorage_ owns the formations for the controller's lifetime; formationsPool and
    // CurrentFormations only pass raw pointers between them.
    formationStorage_.push_back(std::make_unique<RockFormation>());
    formationsPool.push_back(formationStorage_.back().get());
  }
  auto* factory = gameObject().GetComponent<RockFactory>();
  if (!factory) engine::Log::Error("RocksController@Init: no RockFactory on " + gameObject().path());
  rocksPool = std::make_unique<ObjectPool<Rock>>(factory);
  for (int kind = 0; kind < static_cast<int>(std::size(kPrefilledRocks)); ++kind)
    rocksPool->Create(kind, kPrefilledRocks[kind]);
  // The distance between columns: with the default scene values (5 - -4) / 7, about 1.29.
  rockSeparation = (lastRockPosX - firstRockPosX) / static_cast<float>(numberRows);
  waveGroup = std::make_unique<WavesGroupDescription>();
  waveGroup->Jeyson = json;
}

// A new wave starts at initialRockPosY, so if that is not above distanceToAddWave, the next wave
// would be due again at once. With the defaults 5 and 7.5 the check fails: the spacing becomes
// max(1, (5 + 4) / 3) = 3 and distanceToAddWave drops to 2. Later runs then pass the check.
void RocksController::EnsureWaveSpacing() {
  if (initialRockPosY > distanceToAddWave) return;
  // Three waves between the top and the limit keeps the field well inside the formation pool.
  const float spacing = std::max(1.0f, (initialRockPosY - limitYPosition) / 3.0f);
  engine::Log::Error("RocksController@StartRocks: initialRockPosY " + std::to_string(initialRockPosY) +
                     " must exceed distanceToAddWave " + std::to_string(distanceToAddWave) + "; waves laid " +
                     std::to_string(spacing) + " apart instead");
  distanceToAddWave = initialRockPosY - spacing;
}

void RocksController::StartRocks() {
  // Comes first because the steps below need the pools and the generator; it does nothing if the
  // first frame already ran it.
  Init();
  EnsureWaveSpacing();
  middleDeath = false;
  ResetRocks();
  firstWave = true;
  totalTime = 0;
  gameStarted = true;
  waveGroup->CreateInitialGroup();
  exoticSet = false;
  currentWave = 0;
  rockSpeed = kRunStartRockSpeed;
}

void RocksController::ResetRocks() {
  for (RockFormation* formation : CurrentFormations) {
    // Rocks leave the formation before it is queued as free, so a formation taken from
    // formationsPool starts empty.
    if (rocksPool) formation->Reset(*rocksPool);
    formationsPool.push_back(formation);
  }
  CurrentFormations.clear();
  currentFormationNode = CurrentFormations.end();
  // The tracked rock is back in the pool and may turn up in another wave, so the pointer must not
  // survive.
  currentWaveRock = nullptr;
}

void RocksController::OnGameEnd() {
  gameStarted = false;
  if (goalCollision) goalCollision->transform().setPosition(Utils::resetPosition);
  // The formations stay in the list after exploding; ResetRocks gives them back at the next start.
  for (RockFormation* formation : CurrentFormations) formation->Explode(false, 0);
}

// A point without a wave only raises the count. For a wave point the advance must come before the
// removal: recycling the current wave sets the node to end(), and the step to the next wave would
// then be lost.
void RocksController::OnGamePoint(bool wave) {
  if (!wave) {
    currentWave += 1;
    return;
  }
  AdvanceWave();
  RemoveIfNeeded();
}

// Newer waves lie towards the front, so the next one is the previous node. From the front there is
// nothing newer: the node becomes end(), and the next wave laid takes over as the current one.
void RocksController::AdvanceWave() {
  if (!HasCurrentWave()) return;
  if (currentFormationNode == CurrentFormations.begin())
    currentFormationNode = CurrentFormations.end();
  else
    --currentFormationNode;
}

void RocksController::RemoveIfNeeded() {
  if (CurrentFormations.empty() || !CurrentFormations.back()->HasRockBelow(limitYPosition)) return;
  RecycleOldest();
}

// Needs a non-empty list. References to the oldest formation are dropped first, since pop_back
// invalidates its iterator and GetAnyRock finds nothing once Reset has emptied the slots.
void RocksController::RecycleOldest() {
  RockFormation* oldest = CurrentFormations.back();
  if (HasCurrentWave() && *currentFormationNode == oldest) currentFormationNode = CurrentFormations.end();
  if (currentWaveRock && oldest->GetAnyRock() == currentWaveRock) currentWaveRock = nullptr;
  if (rocksPool) oldest->Reset(*rocksPool);
  CurrentFormations.pop_back();
  formationsPool.push_back(oldest);
}

void RocksController::ForEachCurrentRock(void (*visit)(Rock&)) {
  for (RockFormation* formation : CurrentFormations)
    for (Rock* rock : formation->RocksEnumerable()) visit(*rock);
}

void RocksController::OnGameFreeze() {
  if (engine::Rigidbody2D* goal = BodyOf(goalCollision)) {
    // Kept for OnGameUnfreeze to restore. Freeze and unfreeze must alternate, as a second freeze
    // would store the zero velocity.
    goalCollisionVelocity = goal->velocity();
    goal->setVelocity({0, 0});
  }
  ForEachCurrentRock([](Rock& rock) { rock.Freeze(); });
}

void RocksController::OnGameUnfreeze() {
  if (engine::Rigidbody2D* goal = BodyOf(goalCollision)) goal->setVelocity(goalCollisionVelocity);
  ForEachCurrentRock([](Rock& rock) { rock.Unfreeze(); });
}

// Adds to the wave count; it does not set it.
void RocksController::UpdateWaveNumber(int points) { currentWave += points; }

void RocksController::AddObjectAboveCurrentWave(engine::Transform* object, float offsetY, float offsetX,
                                                bool hasCollider) {
  if (!HasCurrentWave()) return;
  AddObjectAboveWave(*currentFormationNode, object, offsetY, offsetX, hasCollider);
}

// Does nothing for a formation without rocks, which has no height or speed to copy. For a rock at
// y 5 with size().y of 1, an offsetY of 0.5 puts the object at 6.5.
void RocksController::AddObjectAboveWave(RockFormation* formation, engine::Transform* object, float offsetY,
                                         float offsetX, bool hasCollider) {
  if (!formation || !object) return;
  const Rock* rock = formation->GetAnyRock();
  if (!rock) return;
  const engine::Vec3 at = rock->position();
  object->setPosition({offsetX, at.y + rock->size().y + offsetY, at.z});
  ExtensionMethods::SetVelocity(*object, rock->velocity(), true);
  if (hasCollider)
    if (auto* collider = object->gameObject().GetComponent<engine::Collider2D>()) collider->setEnabled(true);
}

void RocksController::OnPhysicsStep(float dt) {
  if (!gameStarted || GameBehaviour::sGameFreezed) return;
  if (firstWave) {
    totalTime += dt;
    if (totalTime > timeToAddFirstWave) {
      // firstWave is cleared only when a wave is really laid, so after a refusal the next step
      // tries again.
      AddRocksWave();
      if (!CurrentFormations.empty()) currentWaveRock = CurrentFormations.front()->GetAnyRock();
    }
    return;
  }
  const ExoticManager* exotic = ExoticManager::Instance;
  if (exotic && exotic->IsActive) return;
  if (EasterEggsManager::Instance && EasterEggsManager::Instance->IsActive) return;
  // currentWaveRock belongs to the newest wave, not to the current one. With waves starting at 5
  // and a threshold of 2, the next is due after a fall of more than 3, about 0.6 seconds at speed
  // -5.1.
  const bool due = !HasCurrentWave() || !currentWaveRock || currentWaveRock->position().y < distanceToAddWave;
  if (!due) return;
  // The hand-off has two stages. At the end of a group the generator is told which difficulty to
  // leave out; later, when the group stands at the end of that difficulty's part, the exotic phase
  // starts. Both stages return without laying a wave, and until a stage applies the ordinary waves
  // go on.
  if (exotic && exotic->ShouldAddExoticPhase) {
    if (!exoticSet && waveGroup->Ended()) {
      waveGroup->ReplaceDifficultyWithExotic(exotic->DifficultyToUse);
      exoticSet = true;
      return;
    }
    if (exoticSet && waveGroup->IsAtCompatibleDifficulty(exotic->DifficultyToUse)) {
      ExoticManager::Instance->StartExoticPhase();
      exoticSet = false;
      return;
    }
  }
  AddRocksWave();
  if (!CurrentFormations.empty()) currentWaveRock = CurrentFormations.front()->GetAnyRock();
}

bool RocksController::HasFreeFormation() {
  if (!formationsPool.empty()) return true;
  // A passed wave below the limit that no point has recycled yet makes room.
  const bool oldestPassed =
      !CurrentFormations.empty() && (!HasCurrentWave() || *currentFormationNode != CurrentFormations.back());
  if (oldestPassed && CurrentFormations.back()->HasRockBelow(limitYPosition)) {
    RecycleOldest();
    return true;
  }
  // Logged once per controller, because this check repeats on each step while the wave waits.
  if (!shortageReported_)
    engine::Log::Error(
        "RocksController@AddRocksWave: every formation is on the field; the wave waits (scene spacing too "
        "tight for the pool of " +
        std::to_string(kFormationPoolSize) + ")");
  shortageReported_ = true;
  return false;
}

// The refusals come before the count and the generator move on, so a waiting wave loses neither
// its number nor its description. HasFreeFormation also guarantees that AddFormation has a
// formation to take.
void RocksController::AddRocksWave() {
  if (noRocks || !waveGroup || !HasFreeFormation()) return;
  currentWave += 1;
  const FormationDescription& description = waveGroup->NextFormation();
  RockFormation* formation = AddFormation(description);
  CurrentFormations.push_front(formation);
  if (firstWave) {
    firstWave = false;
    formation->WaveNumber = currentWave;
    currentFormationNode = CurrentFormations.begin();
    if (goalCollision) AddObjectAboveCurrentWave(&goalCollision->transform(), 0, 0, true);
  } else {
    // Every wave laid so far has been passed or recycled, so this one becomes current and the goal
    // moves onto it. Otherwise the goal is left where it is.
    if (!HasCurrentWave()) {
      currentFormationNode = CurrentFormations.begin();
      if (goalCollision) AddObjectAboveCurrentWave(&goalCollision->transform(), 0, 0, true);
    }
    formation->WaveNumber = currentWave;
  }
  engine::TraceEvent("wave_laid").Set("wave", currentWave).Set("formation", description.ToString());
  TellServices();
}

// Runs once the wave is numbered and in the list, so the power-ups find it at the front of
// CurrentFormations.
void RocksController::TellServices() {
  if (RivalController::Instance) RivalController::Instance->AddIfNeeded(currentWave);
  if (PowerUpsManager::Instance) PowerUpsManager::Instance->AddIfNeeded(CurrentFormations);
  if (EasterEggsManager::Instance && EasterEggsManager::Instance->AddIfNeeded(currentWave))
    DisableRocks(kHiddenEventRockPause);
  if (DestructionManager::Instance) DestructionManager::Instance->AddIfNeeded(currentWave);
  if (ExoticManager::Instance) ExoticManager::Instance->UpdateWaveInfo(currentWave);
}

// Runs longer than the widest rock also get a giant. A run of 5 is laid as a giant, after which
// AddFormation asks again at the column behind it.
int RocksController::KindForRun(int run) {
  switch (run) {
    case 1:
      return Rock::TYPE_ROCK_SMALL;
    case 2:
      return Rock::TYPE_ROCK_MEDIUM;
    case 3:
      return Rock::TYPE_ROCK_BIG;
    default:
      return Rock::TYPE_ROCK_GIANT;
  }
}

// Walks the columns from left to right, moving column and x together by the width just handled.
// With the default scene values, a rock two columns wide at column 0 sits at x -4, and the next
// cell is column 2 at about -1.43.
RockFormation* RocksController::AddFormation(const FormationDescription& description) {
  if (formationsPool.empty()) return nullptr;
  RockFormation* formation = formationsPool.front();
  formationsPool.pop_front();
  float x = firstRockPosX;
  int column = 0;
  while (column < numberRows) {
    if (!description.At(column)) {
      column += 1;
      x += rockSeparation;
      continue;
    }
    const int kind = KindForRun(description.GetContinousRocks(column));
    Rock* rock = rocksPool ? rocksPool->Get(kind) : nullptr;
    // Without a rock the cell stays free; the kind's own width keeps the row in step.
    const int width = rock ? rock->Size() : kind + 1;
    if (rock) {
      rock->Set({x, initialRockPosY}, rockSpeed);
      formation->AddRockAt(column, rock);
    }
    column += width;
    x += static_cast<float>(width) * rockSeparation;
  }
  // Only the address is stored, so the description has to outlive the wave.
  formation->Description = &description;
  return formation;
}

void RocksController::DisableRocks(float seconds) {
  avoidRocks = true;
  // Scheduled by name, so the text must match the entry added in methods().
  Invoke("EnableRocks", seconds);
}

void RocksController::EnableRocks() { avoidRocks = false; }

const engine::MethodTable& RocksController::methods() const {
  static const engine::MethodTable table =
      engine::MethodTable(&GameBehaviour::methods()).Add("EnableRocks", &RocksController::EnableRocks);
  return table;
}
