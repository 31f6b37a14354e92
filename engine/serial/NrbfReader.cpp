/*
 * Rebuilds an object graph from a stream of binary records. Reader::Read checks the stream size,
 * runs a Session and turns exceptions into an error text. The Session reads the header, then
 * records up to MessageEnd; ReadObject sorts them into strings, arrays and classes, whose members
 * and elements may come back through ReadValue and nest further objects. Libraries, layouts and
 * ids are collected on the way and must be declared before records use them, while object
 * references may point forward and are resolved after the last record.
 */
#include "engine/serial/NrbfReader.h"

#include <exception>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>

#include "engine/serial/NrbfByteCursor.h"

namespace engine::nrbf {
namespace {

// A lower bound on the bytes one element takes in the stream, used to refuse arrays that cannot
// fit. Types of variable length, such as Char and Decimal, count as 1.
std::size_t SmallestSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 1;
  }
}

// Both record loops ask this before calling ReadObject, whose default branch takes whatever is not
// a string or an array for a class.
bool IsObjectRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

// One pass over one stream.
class Session {
 public:
  Session(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) : cursor_(bytes), limits_(limits) {}

  // Can run only once, since it uses up the cursor and moves the graph out at the end.
  Graph Run() {
    if (cursor_.U8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
      cursor_.Fail("the stream does not start with a header");
    }
    const std::int32_t rootId = cursor_.I32();
    cursor_.I32();  // header id
    const std::int32_t major = cursor_.I32();
    const std::int32_t minor = cursor_.I32();
    if (major != 1 || minor != 0) cursor_.Fail("unsupported format version");
    for (;;) {
      const auto type = static_cast<RecordType>(cursor_.U8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        // Top-level objects start at depth 0 and are not inlined, so their classes are not marked
        // as value types.
        ReadObject(type, 0, false);
      } else {
        cursor_.Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
      }
    }
    // Has to wait for MessageEnd, because a reference may name an object that comes later in the
    // stream. The root is looked up here for the same reason: the header gives its id before any
    // object exists.
    ResolveReferences();
    const Object* root = graph_.Find(rootId);
    if (root == nullptr) cursor_.Fail("the root object " + std::to_string(rootId) + " is missing");
    graph_.SetRoot(*root);
    return std::move(graph_);
  }

 private:
  void ReadLibrary() {
    const std::int32_t id = cursor_.I32();
    std::string name = cursor_.String(limits_.maxStringBytes);
    if (name.empty()) cursor_.Fail("empty library name");
    // Libraries are charged to the object limit too, which bounds a stream made of nothing but
    // library records.
    CountObject();
    if (!libraries_.emplace(id, std::move(name)).second) cursor_.Fail("duplicate library id " + std::to_string(id));
  }

  // The library record must come before the first use of its id, as callers copy the name at once.
  const std::string& LibraryName(std::int32_t id) {
    const auto it = libraries_.find(id);
    if (it == libraries_.end()) cursor_.Fail("unknown library id " + std::to_string(id));
    return it->second;
  }

  void CountObject() {
    // With a limit of 10, the tenth object passes and the eleventh fails.
    if (++objects_ > limits_.maxObjects) cursor_.Fail("too many objects");
  }

  // Callers charge the count before the values are allocated. The total runs over the whole
  // stream, so many small arrays reach the limit just as one large array does.
  void CountValues(std::size_t count) {
    values_ += count;
    if (values_ > limits_.maxValues) cursor_.Fail("too many values");
  }

  void Register(Object& object, std::int32_t id) {
    // Id 0 is reserved for objects that did not come from a stream.
    if (id == 0) cursor_.Fail("object id 0");
    if (!graph_.RegisterId(object, id)) cursor_.Fail("duplicate object id " + std::to_string(id));
  }

  PrimitiveType ReadPrimitiveType() {
    const std::uint8_t code = cursor_.U8();
    // Checked while still a raw byte, so an unknown code is refused here and not in some later
    // switch.
    if (!IsValuePrimitive(code)) cursor_.Fail("bad primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
  }

  BinaryType ReadBinaryType() {
    const std::uint8_t code = cursor_.U8();
    if (!IsBinaryType(code)) cursor_.Fail("bad binary type " + std::to_string(code));
    return static_cast<BinaryType>(code);
  }

  // The additional information that follows a binary type.
  void ReadAdditionalInfo(MemberType& type) {
    switch (type.binaryType) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        type.primitiveType = ReadPrimitiveType();
        break;
      case BinaryType::SystemClass:
        type.className = cursor_.String(limits_.maxStringBytes);
        break;
      case BinaryType::Class:
        type.className = cursor_.String(limits_.maxStringBytes);
        type.libraryName = LibraryName(cursor_.I32());
        break;
      // The remaining binary types have nothing further in the stream, so no bytes may be read for
      // them.
      default:
        break;
    }
  }

  std::int32_t ReadLength() {
    const std::int32_t length = cursor_.I32();
    // Zero is a valid length. The sign is tested before the cast, which would turn a negative
    // length into a huge one.
    if (length < 0 || static_cast<std::size_t>(length) > limits_.maxArrayLength) {
      cursor_.Fail("bad array length " + std::to_string(length));
    }
    return length;
  }

  // ClassInfo: the object id, class name and member names.
  std::shared_ptr<ClassLayout> ReadClassInfo(std::int32_t& id) {
    // The id is handed back, not registered, because the object can only be created once its
    // layout is complete.
    id = cursor_.I32();
    auto layout = std::make_shared<ClassLayout>();
    layout->name = cursor_.String(limits_.maxStringBytes);
    const std::int32_t count = cursor_.I32();
    if (count < 0 || static_cast<std::size_t>(count) > limits_.maxMembers) {
      cursor_.Fail("bad member count " + std::to_string(count));
    }
    layout->memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) layout->memberNames.push_back(cursor_.String(limits_.maxStringBytes));
    return layout;
  }

  void ReadMemberTypes(ClassLayout& layout) {
    layout.memberTypes.resize(layout.memberNames.size());
    // Two passes, because the stream lists the binary types of all members before the additional
    // information of the first. For a Primitive and a Class member it holds both type codes, then
    // the primitive code, then the class name and library id.
    for (auto& type : layout.memberTypes) type.binaryType = ReadBinaryType();
    for (auto& type : layout.memberTypes) ReadAdditionalInfo(type);
  }

  Object& ReadClass(RecordType record, std::size_t depth, bool inlined) {
    std::int32_t id = 0;
    std::shared_ptr<const ClassLayout> layout;
    // This record carries only its own id and that of an earlier object, whose layout it shares;
    // the other class records spell their layout out.
    if (record == RecordType::ClassWithId) {
      id = cursor_.I32();
      const auto it = metadata_.find(cursor_.I32());
      if (it == metadata_.end()) cursor_.Fail("ClassWithId refers to unknown metadata");
      layout = it->second;
    } else {
      auto info = ReadClassInfo(id);
      const bool typed =
          record == RecordType::SystemClassWithMembersAndTypes || record == RecordType::ClassWithMembersAndTypes;
      // The member types stand between the member names and the library id, so this must come
      // before the library is read.
      if (typed) ReadMemberTypes(*info);
      if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes) {
        info->libraryName = LibraryName(cursor_.I32());
      }
      layout = info;
    }
    CountValues(layout->memberNames.size());
    Object& object = graph_.AddClass(layout, inlined);
    // The id and layout are entered before the members are read, so a nested object of the same
    // class can already name this one in a ClassWithId record. Register has refused duplicates by
    // then, so the emplace finds a free key.
    Register(object, id);
    metadata_.emplace(id, layout);
    for (std::size_t i = 0; i < layout->memberNames.size(); ++i) {
      // A member declared primitive has no record type in front of it; ReadValue would take its
      // first data byte for one. Layouts without member types read each member as a record.
      if (layout->HasMemberTypes() && layout->memberTypes[i].binaryType == BinaryType::Primitive) {
        object.Set(i, Value(cursor_.ReadPrimitive(layout->memberTypes[i].primitiveType, limits_.maxStringBytes)));
      } else {
        // The null pointer makes ReadValue refuse runs of nulls, as each member needs a value of
        // its own.
        object.Set(i, ReadValue(depth + 1, nullptr));
      }
    }
    return object;
  }

  Object& ReadArray(RecordType record, std::size_t depth) {
    const std::int32_t id = cursor_.I32();
    ArrayShape shape;
    std::size_t count = 1;
    if (record == RecordType::BinaryArray) {
      const std::uint8_t kind = cursor_.U8();
      if (!IsBinaryArrayType(kind)) cursor_.Fail("bad array kind " + std::to_string(kind));
      shape.arrayType = static_cast<BinaryArrayType>(kind);
      const std::int32_t rank = cursor_.I32();
      if (rank < 1 || static_cast<std::size_t>(rank) > limits_.maxRank) cursor_.Fail("bad array rank");
      // The element count is the product of the lengths: 3 and 4 give 12, and a zero in any
      // dimension gives an empty array. Testing after each step refuses an oversized product
      // before the next length multiplies it again.
      for (std::int32_t i = 0; i < rank; ++i) {
        shape.lengths.push_back(ReadLength());
        count *= static_cast<std::size_t>(shape.lengths.back());
        if (count > limits_.maxArrayLength) cursor_.Fail("array too large");
      }
      // Lower bounds follow the complete list of lengths and precede the element type, so they
      // cannot be read in the loop above.
      if (HasLowerBounds(shape.arrayType)) {
        for (std::int32_t i = 0; i < rank; ++i) shape.lowerBounds.push_back(cursor_.I32());
      }
      shape.elementType.binaryType = ReadBinaryType();
      ReadAdditionalInfo(shape.elementType);
    } else {
      shape.lengths.push_back(ReadLength());
      count = static_cast<std::size_t>(shape.lengths.back());
      if (record == RecordType::ArraySinglePrimitive) {
        shape.elementType = MemberType::Primitive(ReadPrimitiveType());
      } else if (record == RecordType::ArraySingleString) {
        shape.elementType = MemberType::String();
      }
    }
    const bool primitive = shape.elementType.binaryType == BinaryType::Primitive;
    // Stops a short stream from claiming a large allocation: 1000 Int32 elements need 4000 bytes
    // still unread. Other element types are left out, since a single record can stand for a long
    // run of nulls.
    if (primitive && count * SmallestSize(shape.elementType.primitiveType) > cursor_.Remaining()) {
      cursor_.Fail("array longer than the stream");
    }
    CountValues(count);
    // Copied out because the shape is moved into the graph on the next line.
    const PrimitiveType elementPrimitive = shape.elementType.primitiveType;
    Object& array = graph_.AddArray(std::move(shape), count);
    Register(array, id);
    // The step depends on what was read: an element advances i by one, a run of nulls by its
    // length. For length 5, a value, a run of 3 and a value take i from 0 to 1, 4 and 5. Skipped
    // slots are already null from AddArray.
    for (std::size_t i = 0; i < count;) {
      if (primitive) {
        array.Set(i++, Value(cursor_.ReadPrimitive(elementPrimitive, limits_.maxStringBytes)));
        continue;
      }
      std::size_t nulls = 0;
      Value element = ReadValue(depth + 1, &nulls);
      if (nulls == 0) {
        array.Set(i++, std::move(element));
      } else {
        // Compares with the room left instead of adding to i, so the test itself cannot overflow.
        if (nulls > count - i) cursor_.Fail("null run past the end of the array");
        i += nulls;
      }
    }
    return array;
  }

  Object& ReadObject(RecordType record, std::size_t depth, bool inlined) {
    // Bounds the recursion through ReadClass or ReadArray and ReadValue, which adds one to the
    // depth per level; without it the stream would decide how deep the call stack grows.
    if (depth > limits_.maxDepth) cursor_.Fail("objects nested too deeply");
    CountObject();
    switch (record) {
      case RecordType::BinaryObjectString: {
        const std::int32_t id = cursor_.I32();
        Object& text = graph_.AddString(cursor_.String(limits_.maxStringBytes));
        Register(text, id);
        return text;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        return ReadArray(record, depth);
      default:
        // Only classes make use of the inlined flag; strings and arrays are stored alike wherever
        // they occur.
        return ReadClass(record, depth, inlined);
    }
  }

  // A value given as a record (a member that is not a primitive, or an element of an object array).
  // `nulls` is set for a run of nulls, which only arrays accept.
  Value ReadValue(std::size_t depth, std::size_t* nulls) {
    // Loops because library records may stand in front of the value; each is stored and the next
    // record is tried.
    for (;;) {
      const auto record = static_cast<RecordType>(cursor_.U8());
      switch (record) {
        case RecordType::BinaryLibrary:
          ReadLibrary();
          continue;
        case RecordType::ObjectNull:
          // A single null reports 1, so ReadArray handles it like a run, while an untouched 0
          // means a real element.
          if (nulls != nullptr) *nulls = 1;
          return Value();
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (nulls == nullptr) cursor_.Fail("a run of nulls outside an array");
          // Held as a signed 64-bit number so that a negative 32-bit count reaches the check below
          // as it is, without wrapping.
          const std::int64_t count = record == RecordType::ObjectNullMultiple256 ? cursor_.U8() : cursor_.I32();
          if (count < 1) cursor_.Fail("bad null count");
          *nulls = static_cast<std::size_t>(count);
          return Value();
        }
        case RecordType::MemberReference: {
          const std::int32_t id = cursor_.I32();
          if (id == 0) cursor_.Fail("reference to id 0");
          // Holds just the id for now; ResolveReferences attaches the object.
          return Value::Reference(id);
        }
        case RecordType::MemberPrimitiveTyped:
          return Value(cursor_.ReadPrimitive(ReadPrimitiveType(), limits_.maxStringBytes));
        default:
          if (!IsObjectRecord(record)) {
            cursor_.Fail("unexpected record type " + std::to_string(static_cast<int>(record)));
          }
          // Classes met inside another object are marked as value types. Like top-level ones they
          // join the graph and register their id, so references can name them.
          return Value(ReadObject(record, depth, true));
      }
    }
  }

  void ResolveReferences() {
    // Nested objects are in the same list, so one flat loop reaches all values without recursion;
    // strings have none and are passed over. A dangling id is reported with the offset where
    // reading ended.
    for (auto& object : graph_.Objects()) {
      for (Value& value : object->MutableValues()) {
        if (value.GetKind() != Value::Kind::Reference) continue;
        const Object* target = graph_.Find(value.ReferenceId());
        if (target == nullptr) cursor_.Fail("dangling reference to id " + std::to_string(value.ReferenceId()));
        value.Resolve(*target);
      }
    }
  }

  ByteCursor cursor_;
  // A reference, so the limits must outlive the session.
  const ReaderLimits& limits_;
  Graph graph_;
  std::unordered_map<std::int32_t, std::string> libraries_;
  // Layouts by the id of the object they came with. Objects made through ClassWithId are entered
  // as well, so later records may name any of them.
  std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> metadata_;
  std::size_t objects_ = 0;
  std::size_t values_ = 0;
};

}  // namespace

ReadResult Reader::Read(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) {
  ReadResult result;
  if (bytes.size() > limits.maxStreamBytes) {
    result.error = "stream of " + std::to_string(bytes.size()) + " bytes exceeds the limit";
    return result;
  }
  // The order of the handlers matters: StreamError and bad_alloc both derive from std::exception
  // and would be swallowed by the general handler if it came first.
  try {
    // The graph is set only after Run has returned, so a failed read leaves it empty and fills in
    // the error instead.
    result.graph.emplace(Session(bytes, limits).Run());
  } catch (const StreamError& error) {
    result.error = error.what();
  } catch (const std::bad_alloc&) {
    result.error = "out of memory";
  } catch (const std::exception& error) {
    result.error = std::string("unexpected failure: ") + error.what();
  }
  return result;
}

}  // namespace engine::nrbf
