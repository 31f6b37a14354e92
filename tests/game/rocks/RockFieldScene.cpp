/*
 * Builds a small, repeatable game world around the real rock field and lets tests step it, place a
 * panda and rocks in it, and read back what happened. The constructor resets the global state,
 * points the engine at a temporary assets folder, registers components and only then loads the
 * field's template, which depends on all of these. Trace and log lines flow through sinks into the
 * scene's own lists, which the trace queries parse on demand. Tests call StartRun before they
 * place anything, then advance in fixed steps. The destructor detaches the sinks and removes the
 * folder.
 */
#include "tests/game/rocks/RockFieldScene.h"

#include <unistd.h>

#include <algorithm>

#include "engine/anim/AnimationComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SceneRenderer.h"
#include "game/config/JsonManager.h"
#include "game/frame/FrameComponents.h"
#include "game/frame/GameBehaviour.h"
#include "game/frame/GameEventsManager.h"
#include "game/hero/PandaBehaviour.h"
#include "game/score/ScoreManager.h"
#include "game/waves/Rock.h"
#include "game/waves/RockComponents.h"
#include "game/waves/RocksController.h"
#include "ui/framework/GuiManager.h"
#include "ui/framework/MenuBase.h"

namespace rocks_test {

// Kept out of the unnamed namespace because the header declares this class in rocks_test for its
// pointer.
class EndCounter : public GameBehaviour {
 public:
  void OnGameEnd() override { ++ends; }
  int ends = 0;
};

namespace {

// Runs at both ends of a scene's life, so no test inherits a score, a pause or a stopped clock
// from another. The run counts as ended until a test starts one.
void ResetProcessState() {
  engine::Time::Reset();
  engine::Time::setFixedDeltaTime(RockFieldScene::kStep);
  engine::Time::setTimeScale(1);
  GameBehaviour::sGameEnded = true;
  GameBehaviour::sGamePaused = false;
  GameBehaviour::sGameFreezed = false;
  ScoreManager::Score = 0;
}

// The game's assets with the templates folder widened by the test's own (a coin that records its calls).
std::filesystem::path MakeAssetsFolder() {
  static int count = 0;
  const std::filesystem::path real = MORVO_ASSETS_DIR;
  // Process id plus a counter keeps folders apart, both between test processes running side by
  // side and between scenes in one process.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("morvo_rocks_" + std::to_string(getpid()) + "_" + std::to_string(count++));
  // A real folder, unlike its linked neighbours: linking templates whole would put the test's
  // files into the game's own folder. A test template with the name of a game template makes
  // create_symlink throw.
  std::filesystem::create_directories(folder / "templates");
  for (const auto& entry : std::filesystem::directory_iterator(real))
    if (entry.path().filename() != "templates")
      std::filesystem::create_directory_symlink(entry.path(), folder / entry.path().filename());
  for (const auto& entry : std::filesystem::directory_iterator(real / "templates"))
    std::filesystem::create_symlink(entry.path(), folder / "templates" / entry.path().filename());
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(MORVO_TEST_DATA_DIR) / "templates"))
    std::filesystem::create_symlink(entry.path(), folder / "templates" / entry.path().filename());
  return folder;
}

}  // namespace

RockFieldScene::RockFieldScene() {
  ResetProcessState();
  // A fixed seed gives every scene the same random sequence, so a failure can be repeated.
  engine::Random::SetSource(std::make_unique<engine::SeededRandom>(8));
  // Keeps every level except Info. This sink and the trace sink capture the scene's address, which
  // is why the destructor has to take them out.
  previousLog_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Info) errors_.emplace_back(text);
  });
  engine::Trace::SetSink([this](const std::string& line) { lines_.push_back(line); });
  assets_ = MakeAssetsFolder();
  engine::Paths::SetAssetsDir(assets_);
  // Templates cached earlier may come from another assets folder, so they are dropped before
  // anything is loaded.
  engine::SceneLoader::ClearTemplateCache();
  engine::SceneRenderer::RegisterComponents();
  engine::RegisterAnimationComponents();
  engine::RegisterPhysicsComponents();
  RegisterFrameComponents();
  RegisterRockComponents();
  world.MakeCurrent();

  engine::GameObject& guiObject = world.CreateObject("GuiManager");
  engine::GameObject& gameplay = world.CreateObject("Gameplay", &guiObject);
  auto& screen = gameplay.AddComponent<MenuBase>();
  gui = &guiObject.AddComponent<GuiManager>();
  gui->menuStack.push_back(&screen);

  engine::GameObject& game = world.CreateObject("Game");
  bus = &game.AddComponent<GameEventsManager>();
  game.AddComponent<JsonManager>();
  engine::GameObject* fieldObject = engine::SceneLoader::Instantiate(world, "RockField", {0, 0, 0}, {0, 0, 0});
  // Both pointers stay null when the template cannot be built or lacks the controller. StartRun
  // and PlaceRock use field unchecked, so they need a loaded field.
  field = fieldObject ? fieldObject->GetComponent<RocksController>() : nullptr;
  goal = field ? field->goalCollision : nullptr;
  Frame();
  // Joins the bus after the first frame, so nothing sent during set-up is counted.
  ends_ = &world.CreateObject("EndCounter").AddComponent<EndCounter>();
  bus->AddGameEventListener(ends_);
}

// The members, world included, are destroyed after this body, when the sinks no longer point here.
// remove_all deletes the links and not the assets behind them, and the error code keeps a failed
// removal from throwing out of a destructor.
RockFieldScene::~RockFieldScene() {
  engine::Trace::SetSink({});
  engine::Log::SetSink(previousLog_);
  engine::Random::SetSource(nullptr);
  engine::SceneLoader::ClearTemplateCache();
  ResetProcessState();
  std::error_code ignored;
  std::filesystem::remove_all(assets_, ignored);
}

void RockFieldScene::Frame() { world.Step(kStep); }

void RockFieldScene::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Rounds to the nearest step: 0.5 s is 30 steps even if the division yields 29.9999, which a bare
// cast would cut to 29.
void RockFieldScene::RunSeconds(float seconds) { Frames(static_cast<int>(seconds / kStep + 0.5f)); }

void RockFieldScene::StartRun() {
  bus->OnGameStart();
  field->StartRocks();
}

PandaBehaviour& RockFieldScene::AddPanda(float x, std::vector<engine::Vec2> colliderOffsets) {
  engine::GameObject& object = world.CreateObject("Panda");
  object.transform().setPosition({x, kPandaY, 0});
  panda = &object.AddComponent<PandaBehaviour>();
  object.AddComponent<engine::Rigidbody2D>().setBodyType(engine::BodyType2D::Kinematic);
  // Each offset gets its own circle on the one body, so a single rock can touch the panda more
  // than once. The default offset puts the centre at y = -2.55.
  for (engine::Vec2 offset : colliderOffsets) {
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.radius = 0.3f;
    circle.offset = offset;
  }
  return *panda;
}

// The rock belongs to the field's pool, so the reference must not outlive the scene. The x given
// is the rock's left edge.
Rock& RockFieldScene::PlaceRock(int kind, engine::Vec2 at) {
  Rock* rock = field->rocksPool->Get(kind);
  rock->Set(at, RocksController::kRunStartRockSpeed);
  return *rock;
}

std::vector<std::string> RockFieldScene::Trace(const std::string& event, const char* key) const {
  std::vector<std::string> values;
  for (const std::string& line : lines_) {
    engine::JsonDocument doc;
    // Lines that do not parse and lines of other events are skipped.
    if (!engine::ParseJson(line, doc) || engine::JsonString(doc, "event") != event) continue;
    const engine::JsonValue* v = engine::JsonMember(doc, key);
    // A missing key adds an empty string, so the result keeps one entry per event line. Strings
    // come without quotes, other values as JSON text.
    values.push_back(!v ? "" : v->IsString() ? v->GetString() : engine::JsonToString(*v));
  }
  return values;
}

int RockFieldScene::TraceCount(const std::string& event) const {
  return static_cast<int>(Trace(event, "event").size());
}

int RockFieldScene::EndsHeard() const { return ends_ ? ends_->ends : 0; }

}  // namespace rocks_test
