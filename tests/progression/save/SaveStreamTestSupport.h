#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/NrbfGraph.h"
#include "progression/save/SaveData.h"

// The save stream of a record.
std::vector<std::uint8_t> StreamOf(const SaveData& data);

// The record's stream with its root rebuilt: `edit` may change the root's layout (names, types) and values.
std::vector<std::uint8_t> StreamWithEditedRoot(
    const SaveData& data,
    const std::function<void(engine::nrbf::Graph&, engine::nrbf::ClassLayout&, std::vector<engine::nrbf::Value>&)>&
        edit);

// The object a member (or a value) holds; a test failure and a placeholder when it holds none.
const engine::nrbf::Object& ObjectIn(const engine::nrbf::Value* value);
const engine::nrbf::Object& MemberObject(const engine::nrbf::Object& object, std::string_view key);

// Replaces every occurrence of `from` by `to`; answers how many it replaced.
int ReplaceBytes(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& from,
                 const std::vector<std::uint8_t>& to);
// A LengthPrefixedString's bytes.
std::vector<std::uint8_t> PrefixedText(std::string_view text);
