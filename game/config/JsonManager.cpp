/*
 * Picks one of two balance texts by the save's difficulty, parses it and copies its values into
 * the static balance variables. SetJson loads and then calls UpdateData, which runs Copy over the
 * balance slots in order: Element finds the JSON value, TextOf turns it into text, and ToInt16 or
 * ToReal parses that strictly. Copy writes a target only after its parse has succeeded.
 */
#include "game/config/JsonManager.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/core/Resources.h"
#include "engine/core/Trace.h"
#include "game/config/BalanceTable.h"
#include "game/frame/SingleInstance.h"
#include "game/frame/catchUtil.h"
#include "progression/save/SaveManager.h"

namespace {

// The element's text form: a string as it is, a number as JSON writes it ("12", "-6.5").
std::optional<std::string> TextOf(const engine::JsonValue& v) {
  if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
  if (v.IsNumber()) return engine::JsonToString(v);
  return std::nullopt;
}

std::optional<int> ToInt16(const std::string& text) {
  std::int16_t value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars accepts no leading plus, so it is skipped here.
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // The whole text must be used up and fit 16 bits: "12" passes, while "", "12a" and "40000" give
  // nullopt.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<double> ToReal(const std::string& text) {
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

const engine::JsonValue* Element(const engine::JsonValue& data, const BalanceSlot& slot) {
  const engine::JsonValue* member = engine::JsonMember(data, std::string(slot.member).c_str());
  if (!member) return nullptr;
  // "Groups" needs one step more: row 4, element 2 requires at least five rows, and three numbers
  // in the fifth.
  if (slot.row >= 0) {
    if (!member->IsArray() || static_cast<int>(member->Size()) <= slot.row) return nullptr;
    member = &(*member)[static_cast<rapidjson::SizeType>(slot.row)];
  }
  if (!member->IsArray() || static_cast<int>(member->Size()) <= slot.element) return nullptr;
  return &(*member)[static_cast<rapidjson::SizeType>(slot.element)];
}

bool Copy(const engine::JsonValue& data, const BalanceSlot& slot) {
  const engine::JsonValue* element = Element(data, slot);
  if (!element) return false;
  const auto text = TextOf(*element);
  if (!text) return false;
  if (slot.kind == BalanceSlot::Kind::Real) {
    const auto real = ToReal(*text);
    if (!real) return false;
    *std::get<float*>(slot.target) = static_cast<float>(*real);
    return true;
  }
  const auto integer = ToInt16(*text);
  if (!integer) return false;
  if (slot.kind == BalanceSlot::Kind::IntAsReal)
    *std::get<float*>(slot.target) = static_cast<float>(*integer);
  else
    *std::get<int*>(slot.target) = *integer;
  return true;
}

}  // namespace

void JsonManager::OnCreate() { Publish(this); }
void JsonManager::OnDestroyed() { Unpublish(this); }

void JsonManager::SetJson() {
  const auto a = engine::Resources::LoadText("Morvo_Balance_A");
  const auto b = engine::Resources::LoadText("Morvo_Balance_B");
  // Both texts must load although one is used; otherwise _content keeps what it held before, and
  // that is parsed again.
  if (a && b) {
    const bool hard = SaveManager::Instance && SaveManager::Instance->GetDificult();
    _content = hard ? *b : *a;
    engine::TraceEvent("balance_loaded").Set("text", hard ? "B" : "A");
  }
  std::string error;
  if (!_content || !engine::ParseJson(*_content, _itemData, &error)) {
    common::catchUtil::logWarning("JsonManager@SetJson: no balance text " + error);
    // Drops whatever a failed parse left, so a later UpdateData finds no object and returns.
    _itemData.SetNull();
    return;
  }
  UpdateData();
}

void JsonManager::UpdateData() {
  if (!_itemData.IsObject()) return;
  for (const BalanceSlot& slot : BalanceSlots()) {
    // Slots already copied are not rolled back: if General_Values element 3 cannot be read, the 30
    // slots before it (27 group numbers and 3 values) keep their new values and the rest their old
    // ones.
    if (!Copy(_itemData, slot)) {
      common::catchUtil::logWarning("JsonManager@UpdateData: stopped at \"" + std::string(slot.member) + "\" " +
                                    std::to_string(slot.element));
      return;
    }
  }
}
