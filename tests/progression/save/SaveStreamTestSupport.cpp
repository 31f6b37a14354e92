/*
 * Builds save streams for tests and takes them apart. Bad streams can be made at two levels: by
 * editing the root object before it is written, or by replacing bytes afterwards, with
 * PrefixedText supplying strings in their stored form. The lookup helpers report a missing object
 * as a test failure instead of dereferencing null.
 */
#include "tests/progression/save/SaveStreamTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/serial/NrbfWriter.h"
#include "progression/save/SaveDataWriter.h"

std::vector<std::uint8_t> StreamOf(const SaveData& data) {
  // A record the writer refuses gives an empty vector.
  return SaveDataWriter::Write(data).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> StreamWithEditedRoot(
    const SaveData& data,
    const std::function<void(engine::nrbf::Graph&, engine::nrbf::ClassLayout&, std::vector<engine::nrbf::Value>&)>&
        edit) {
  engine::nrbf::Graph graph = SaveDataWriter::ToGraph(data);
  const engine::nrbf::Object& old = *graph.Root();
  // Works on copies and then builds a second root. An edit that adds a value must add its member
  // to the layout as well, since values are set by index.
  engine::nrbf::ClassLayout layout = old.Layout();
  std::vector<engine::nrbf::Value> values(old.Values().begin(), old.Values().end());
  edit(graph, layout, values);
  engine::nrbf::Object& root = graph.AddClass(std::make_shared<const engine::nrbf::ClassLayout>(layout));
  for (std::size_t i = 0; i < values.size(); ++i) root.Set(i, values[i]);
  graph.SetRoot(root);
  return engine::nrbf::Writer::Write(graph).bytes;
}

const engine::nrbf::Object& ObjectIn(const engine::nrbf::Value* value) {
  // Static, so the reference stays valid after the return and the test can go on after the
  // non-fatal failure.
  static const engine::nrbf::Object placeholder{std::string()};
  const engine::nrbf::Object* object = value != nullptr ? value->AsObject() : nullptr;
  if (object == nullptr) {
    ADD_FAILURE() << "no object where one was expected";
    return placeholder;
  }
  return *object;
}

const engine::nrbf::Object& MemberObject(const engine::nrbf::Object& object, std::string_view key) {
  return ObjectIn(object.Member(key));
}

int ReplaceBytes(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& from,
                 const std::vector<std::uint8_t>& to) {
  int count = 0;
  auto it = bytes.begin();
  while ((it = std::search(it, bytes.end(), from.begin(), from.end())) != bytes.end()) {
    it = bytes.erase(it, it + static_cast<std::ptrdiff_t>(from.size()));
    // Continues behind the inserted bytes, so a `to` that contains `from` is not replaced again.
    // `from` must not be empty.
    it = bytes.insert(it, to.begin(), to.end()) + static_cast<std::ptrdiff_t>(to.size());
    ++count;
  }
  return count;
}

std::vector<std::uint8_t> PrefixedText(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  auto length = static_cast<std::uint32_t>(text.size());
  // Stores seven bits per byte, lowest first, with the high bit meaning that more follow: 300
  // becomes AC 02.
  while (length >= 0x80) {
    bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes.push_back(static_cast<std::uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}
