#include "engine/serial/NrbfWriter.h"

#include <deque>
#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/serial/NrbfByteSink.h"
#include "engine/serial/Utf8.h"

namespace engine::nrbf {
namespace {

constexpr std::size_t kMaxInlineDepth = 64;

class WriteFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) { throw WriteFailure(what); }

void CheckPrimitive(const Primitive& value) {
  if (!IsValuePrimitive(static_cast<std::uint8_t>(value.type))) Fail("a primitive of a type that holds no value");
  if (value.type == PrimitiveType::Char && Utf8::Encode(static_cast<std::uint32_t>(value.bits)).empty()) {
    Fail("a char that is not a Unicode scalar value");
  }
}

bool IsSingleDimension(const ArrayShape& shape) {
  return shape.arrayType == BinaryArrayType::Single && shape.lengths.size() == 1;
}

class Session {
 public:
  std::vector<std::uint8_t> Run(const Object& root) {
    const std::int32_t rootId = Assign(root);
    sink_.Record(RecordType::SerializedStreamHeader);
    sink_.I32(rootId);
    sink_.I32(-1);
    sink_.I32(1);
    sink_.I32(0);
    WriteTopLevel(root);
    while (!queue_.empty()) {
      const Object* next = queue_.front();
      queue_.pop_front();
      WriteTopLevel(*next);
    }
    sink_.Record(RecordType::MessageEnd);
    return std::move(sink_.Bytes());
  }

 private:
  std::int32_t Assign(const Object& object) {
    const std::int32_t id = nextId_++;
    ids_[&object] = id;
    return id;
  }

  void WriteTopLevel(const Object& object) {
    const std::int32_t id = ids_.at(&object);
    switch (object.GetKind()) {
      case Object::Kind::String:
        WriteString(object, id);
        break;
      case Object::Kind::Class:
        WriteClass(object, id, 0);
        break;
      case Object::Kind::Array:
        WriteArray(object, id, 0);
        break;
    }
  }

  void WriteString(const Object& text, std::int32_t id) {
    if (!Utf8::IsValid(text.Text())) Fail("a string that is not valid UTF-8");
    sink_.Record(RecordType::BinaryObjectString);
    sink_.I32(id);
    sink_.String(text.Text());
  }

  std::int32_t Library(const std::string& name) {
    const auto it = libraries_.find(name);
    if (it != libraries_.end()) return it->second;
    const std::int32_t id = nextId_++;
    libraries_.emplace(name, id);
    sink_.Record(RecordType::BinaryLibrary);
    sink_.I32(id);
    sink_.String(name);
    return id;
  }

  void DeclareLibraries(const MemberType& type) {
    if (type.binaryType == BinaryType::Class) Library(type.libraryName);
  }

  void WriteTypeInfo(const MemberType& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        if (!IsValuePrimitive(static_cast<std::uint8_t>(type.primitiveType))) Fail("a member type without value");
        sink_.U8(static_cast<std::uint8_t>(type.primitiveType));
        break;
      case BinaryType::SystemClass:
        sink_.String(type.className);
        break;
      case BinaryType::Class:
        sink_.String(type.className);
        sink_.I32(Library(type.libraryName));
        break;
      default:
        break;
    }
  }

  // The id of the first object of the same class, when one was written.
  std::int32_t* Metadata(const ClassLayout& layout) {
    for (auto& [known, id] : metadata_) {
      if (known == &layout || *known == layout) return &id;
    }
    return nullptr;
  }

  void WriteClass(const Object& object, std::int32_t id, std::size_t depth) {
    const ClassLayout& layout = object.Layout();
    if (!layout.HasMemberTypes()) Fail("class " + layout.name + " has no member types");
    if (!layout.IsSystemClass()) Library(layout.libraryName);
    for (const MemberType& type : layout.memberTypes) DeclareLibraries(type);
    if (const std::int32_t* metadataId = Metadata(layout)) {
      sink_.Record(RecordType::ClassWithId);
      sink_.I32(id);
      sink_.I32(*metadataId);
    } else {
      metadata_.emplace_back(&layout, id);
      sink_.Record(layout.IsSystemClass() ? RecordType::SystemClassWithMembersAndTypes
                                          : RecordType::ClassWithMembersAndTypes);
      sink_.I32(id);
      sink_.String(layout.name);
      sink_.I32(static_cast<std::int32_t>(layout.memberNames.size()));
      for (const std::string& name : layout.memberNames) sink_.String(name);
      for (const MemberType& type : layout.memberTypes) sink_.U8(static_cast<std::uint8_t>(type.binaryType));
      for (const MemberType& type : layout.memberTypes) WriteTypeInfo(type);
      if (!layout.IsSystemClass()) sink_.I32(Library(layout.libraryName));
    }
    const auto values = object.Values();
    for (std::size_t i = 0; i < values.size(); ++i) {
      WriteMember(layout.memberTypes[i], values[i], depth, layout.name + "." + layout.memberNames[i]);
    }
  }

  void CheckFits(const MemberType& type, const Value& value, const std::string& where) {
    if (value.GetKind() == Value::Kind::Reference) Fail(where + ": unresolved reference");
    if (type.binaryType == BinaryType::Primitive) {
      if (value.AsPrimitive() == nullptr || value.AsPrimitive()->type != type.primitiveType) {
        Fail(where + ": not a primitive of the declared type");
      }
      return;
    }
    if (value.IsNull()) return;
    const Object* object = value.AsObject();
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::Object:
        return;
      case BinaryType::String:
        if (object == nullptr || object->GetKind() != Object::Kind::String) Fail(where + ": not a string");
        return;
      case BinaryType::PrimitiveArray:
        if (object == nullptr || object->GetKind() != Object::Kind::Array ||
            object->Shape().elementType != MemberType::Primitive(type.primitiveType)) {
          Fail(where + ": not an array of the declared primitive");
        }
        return;
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
        if (object == nullptr || object->GetKind() != Object::Kind::Array) Fail(where + ": not an array");
        return;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        if (object == nullptr || object->GetKind() == Object::Kind::String) Fail(where + ": not an object");
        return;
    }
  }

  void WriteMember(const MemberType& type, const Value& value, std::size_t depth, const std::string& where) {
    CheckFits(type, value, where);
    if (type.binaryType == BinaryType::Primitive) {
      CheckPrimitive(*value.AsPrimitive());
      sink_.WritePrimitive(*value.AsPrimitive());
    } else {
      WriteValue(value, depth);
    }
  }

  // A value as a record of its own.
  void WriteValue(const Value& value, std::size_t depth) {
    if (value.IsNull()) {
      sink_.Record(RecordType::ObjectNull);
      return;
    }
    if (const Primitive* primitive = value.AsPrimitive()) {
      CheckPrimitive(*primitive);
      sink_.Record(RecordType::MemberPrimitiveTyped);
      sink_.U8(static_cast<std::uint8_t>(primitive->type));
      sink_.WritePrimitive(*primitive);
      return;
    }
    const Object* target = value.AsObject();
    if (target == nullptr) Fail("unresolved reference");
    const Object& object = *target;
    const auto known = ids_.find(&object);
    if (object.GetKind() == Object::Kind::String) {
      if (known != ids_.end()) {
        WriteReference(known->second);
      } else {
        WriteString(object, Assign(object));
      }
    } else if (object.GetKind() == Object::Kind::Class && object.IsValueType()) {
      if (depth >= kMaxInlineDepth) Fail("value types nested too deeply (a cycle?)");
      WriteClass(object, nextId_++, depth + 1);
    } else if (known != ids_.end()) {
      WriteReference(known->second);
    } else {
      WriteReference(Assign(object));
      queue_.push_back(&object);
    }
  }

  void WriteReference(std::int32_t id) {
    sink_.Record(RecordType::MemberReference);
    sink_.I32(id);
  }

  void WriteNulls(std::size_t count) {
    if (count == 1) {
      sink_.Record(RecordType::ObjectNull);
    } else if (count < 256) {
      sink_.Record(RecordType::ObjectNullMultiple256);
      sink_.U8(static_cast<std::uint8_t>(count));
    } else {
      sink_.Record(RecordType::ObjectNullMultiple);
      sink_.I32(static_cast<std::int32_t>(count));
    }
  }

  void WriteArrayHeader(const ArrayShape& shape, std::int32_t id, std::size_t count) {
    std::size_t expected = 1;
    for (const std::int32_t length : shape.lengths) {
      if (length < 0) Fail("negative array length");
      expected *= static_cast<std::size_t>(length);
    }
    if (shape.lengths.empty() || expected != count) Fail("array dimensions do not match its elements");
    if (HasLowerBounds(shape.arrayType) != !shape.lowerBounds.empty() ||
        (!shape.lowerBounds.empty() && shape.lowerBounds.size() != shape.lengths.size())) {
      Fail("array lower bounds do not match its kind");
    }
    const BinaryType elements = shape.elementType.binaryType;
    if (IsSingleDimension(shape) &&
        (elements == BinaryType::Primitive || elements == BinaryType::Object || elements == BinaryType::String)) {
      if (elements == BinaryType::Primitive) {
        sink_.Record(RecordType::ArraySinglePrimitive);
      } else {
        sink_.Record(elements == BinaryType::Object ? RecordType::ArraySingleObject : RecordType::ArraySingleString);
      }
      sink_.I32(id);
      sink_.I32(shape.lengths[0]);
      if (elements == BinaryType::Primitive) WriteTypeInfo(shape.elementType);
      return;
    }
    DeclareLibraries(shape.elementType);
    sink_.Record(RecordType::BinaryArray);
    sink_.I32(id);
    sink_.U8(static_cast<std::uint8_t>(shape.arrayType));
    sink_.I32(static_cast<std::int32_t>(shape.lengths.size()));
    for (const std::int32_t length : shape.lengths) sink_.I32(length);
    for (const std::int32_t bound : shape.lowerBounds) sink_.I32(bound);
    sink_.U8(static_cast<std::uint8_t>(elements));
    WriteTypeInfo(shape.elementType);
  }

  void WriteArray(const Object& array, std::int32_t id, std::size_t depth) {
    const ArrayShape& shape = array.Shape();
    const auto elements = array.Values();
    WriteArrayHeader(shape, id, elements.size());
    const bool primitive = shape.elementType.binaryType == BinaryType::Primitive;
    std::size_t nulls = 0;
    for (const Value& element : elements) {
      if (primitive) {
        WriteMember(shape.elementType, element, depth, "primitive array element");
        continue;
      }
      CheckFits(shape.elementType, element, "array element");
      if (element.IsNull()) {
        ++nulls;
        continue;
      }
      if (nulls > 0) WriteNulls(nulls);
      nulls = 0;
      WriteValue(element, depth);
    }
    if (nulls > 0) WriteNulls(nulls);
  }

  ByteSink sink_;
  std::int32_t nextId_ = 1;
  std::unordered_map<const Object*, std::int32_t> ids_;
  std::unordered_map<std::string, std::int32_t> libraries_;
  std::vector<std::pair<const ClassLayout*, std::int32_t>> metadata_;
  std::deque<const Object*> queue_;
};

}  // namespace

WriteResult Writer::Write(const Graph& graph) {
  WriteResult result;
  if (graph.Root() == nullptr) {
    result.error = "the graph has no root";
    return result;
  }
  try {
    result.bytes = Session().Run(*graph.Root());
  } catch (const WriteFailure& failure) {
    result.error = failure.what();
  } catch (const std::exception& failure) {
    result.error = std::string("unexpected failure: ") + failure.what();
  }
  return result;
}

std::vector<std::uint8_t> Writer::WriteString(std::string_view text) {
  Graph graph;
  graph.SetRoot(graph.AddString(std::string(text)));
  return Write(graph).bytes;
}

}  // namespace engine::nrbf
