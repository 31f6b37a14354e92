/*
 * Gives engine tests a clean start and a record of what ran. Probes write their hooks as text into
 * one process-wide journal, which tests query by entry or by hook. CoreTest::SetUp clears it along
 * with the clock, input, trace, random state and template cache, and makes the fixture's world
 * current. LogCapture diverts log lines into a list for as long as it lives.
 */
#include "tests/engine/core/CoreTest.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace engine::test {
namespace {

std::vector<std::string>& JournalEntries() {
  // Created on first use, so it does not depend on the order in which statics are initialised.
  static std::vector<std::string> entries;
  return entries;
}

// Runs before each test, so the same names are registered repeatedly in one process.
void RegisterProbeTypes() {
  for (const char* name : {"Probe", "ProbeEarly", "ProbeLate"})
    ComponentRegistry::Register<Probe>(name).Field("label", &Probe::label);
}

}  // namespace

void Journal::Add(std::string entry) { JournalEntries().push_back(std::move(entry)); }
void Journal::Clear() { JournalEntries().clear(); }
const std::vector<std::string>& Journal::entries() { return JournalEntries(); }

std::vector<std::string> Journal::Only(std::string_view hook) {
  std::vector<std::string> labels;
  // The dot makes the whole hook name match: "first" finds "early.first" but not "early.notfirst".
  const std::string suffix = "." + std::string(hook);
  for (const std::string& e : JournalEntries())
    if (e.ends_with(suffix)) labels.push_back(e.substr(0, e.size() - suffix.size()));
  return labels;
}

int Journal::Count(std::string_view entry) {
  return static_cast<int>(std::count(JournalEntries().begin(), JournalEntries().end(), entry));
}

int Journal::IndexOf(std::string_view entry) {
  const auto& e = JournalEntries();
  auto it = std::find(e.begin(), e.end(), entry);
  return it == e.end() ? -1 : static_cast<int>(it - e.begin());
}

void Probe::OnPhysicsStep(float dt) {
  lastStep = dt;
  Note("physics");
}

const MethodTable& Probe::methods() const {
  // One table serves all probes. It starts from the base table, so inherited methods stay callable
  // by name.
  static const MethodTable table = MethodTable(&Component::methods()).Add("Ping", &Probe::Ping);
  return table;
}

void Probe::Note(std::string_view hook) const { Journal::Add(label + "." + std::string(hook)); }

Probe& AddProbe(GameObject& object, std::string label, std::string typeName) {
  return static_cast<Probe&>(object.AddComponent(std::make_unique<Probe>(std::move(label)), std::move(typeName)));
}

std::string FrameTag() { return "frame " + std::to_string(Time::frameCount()); }

std::shared_ptr<const JsonDocument> ParseDocument(std::string_view text) {
  auto doc = std::make_shared<JsonDocument>();
  std::string error;
  // A parse error fails the test but does not end it, so the caller still gets a non-null
  // document.
  EXPECT_TRUE(ParseJson(text, *doc, &error)) << error;
  return doc;
}

LogCapture::LogCapture() {
  // The sink holds this, so the object must stay in place while installed. Nested captures have to
  // end in reverse order to restore the right sink.
  previous_ = Log::SetSink([this](LogLevel, std::string_view message) { lines_.emplace_back(message); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
}

void CoreTest::SetUp() {
  Time::Reset();
  Input::Reset();
  Trace::Close();
  Random::SetSource(nullptr);
  // A fixed seed makes each test start from the same random sequence.
  Random::Seed(1);
  Journal::Clear();
  Paths::SetAssetsDir(MORVO_TEST_DATA_DIR);
  SceneLoader::ClearTemplateCache();
  RegisterProbeTypes();
  world.MakeCurrent();
}

void CoreTest::TearDown() {
  Trace::Close();
  Input::Reset();
  Time::Reset();
}

void CoreTest::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) world.Step(dt);
}

}  // namespace engine::test
