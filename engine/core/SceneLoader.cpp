/*
 * Turns JSON scenes and templates into object trees in a World. Build handles a whole scene and
 * Instantiate a single template or copy; both use Builder, which recurses through children and
 * nested templates. Each load opens a batch, builds, resolves the deferred references and closes
 * the batch, in that order. Parsed templates are cached and shared, and built objects hold a share
 * of their document so that they can be built again.
 */
#include "engine/core/SceneLoader.h"

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Stops a template that includes itself. Depth grows only on entering a template, not a child, so
// sixteen nested levels build and the seventeenth is refused.
constexpr int kMaxTemplateDepth = 16;

// The transparent comparison allows lookup by string_view without building a string.
std::map<std::string, std::shared_ptr<const JsonDocument>, std::less<>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<const JsonDocument>, std::less<>> cache;
  return cache;
}

// Returns null on a read or parse failure and writes the reason if error is given; on success
// error is left untouched.
std::shared_ptr<const JsonDocument> ReadDocument(const std::filesystem::path& path, std::string* error) {
  auto text = Resources::ReadFile(path.string());
  if (!text) {
    if (error) *error = "cannot read " + path.string();
    return nullptr;
  }
  auto doc = std::make_shared<JsonDocument>();
  std::string parseError;
  if (!ParseJson(*text, *doc, &parseError)) {
    if (error) *error = path.string() + ": " + parseError;
    return nullptr;
  }
  return doc;
}

// Builds one root and what lies below it. templateRoot_ stays null until the first object exists,
// which then becomes the start of "./" references.
class Builder {
 public:
  Builder(World& world, LoadContext& ctx) : world_(world), ctx_(ctx) {}

  GameObject* BuildObject(const JsonValue& node, std::shared_ptr<const JsonDocument> document, GameObject* parent,
                          int depth) {
    if (!node.IsObject()) {
      ctx_.Warn("an object is not a JSON object");
      return nullptr;
    }
    if (depth > kMaxTemplateDepth) {
      ctx_.Warn("templates nest too deep");
      return nullptr;
    }
    GameObject* object = nullptr;
    // A node that names a template takes its components and children from there; its own
    // "components" and "children" entries are not read.
    if (auto templateName = JsonString(node, "template")) {
      auto tpl = SceneLoader::Template(*templateName);
      if (!tpl) {
        ctx_.Warn("no template \"" + *templateName + "\"");
        return nullptr;
      }
      // A template's "./" references start at its own root, also when it sits inside another.
      GameObject* const outerRoot = templateRoot_;
      templateRoot_ = nullptr;
      object = BuildObject(*tpl, tpl, parent, depth + 1);
      // Restored before the failure check, so later siblings resolve against the outer root even
      // when this template could not be built.
      templateRoot_ = outerRoot;
      ctx_.SetTemplateRoot(outerRoot);
      if (!object) return nullptr;
    } else {
      object = &world_.CreateObject(JsonString(node, "name").value_or("object"), parent);
      // The node pointer leads into the document, so the shared pointer must be stored with it to
      // keep it valid. For an object made through a template this is the template's node, without
      // the fields set where it was used.
      object->setSource({document, &node});
      if (!templateRoot_) {
        // The first object built is the root of "./" references.
        templateRoot_ = object;
        ctx_.SetTemplateRoot(object);
      }
      // Children do not exist yet while these fields are read, so a reference to one has to be
      // deferred.
      if (const JsonValue* components = JsonMember(node, "components"); components && components->IsArray()) {
        for (const JsonValue& c : components->GetArray()) AddComponent(*object, c);
      }
      if (const JsonValue* children = JsonMember(node, "children"); children && children->IsArray()) {
        for (const JsonValue& child : children->GetArray()) BuildObject(child, document, object, depth);
      }
    }
    // Runs after the nested build, so the using node wins: a template position of (1, 0, 0)
    // becomes (5, 0, 0) if the node says so, and stays when the node has no position.
    ApplyObjectFields(*object, node);
    return object;
  }

 private:
  void ApplyObjectFields(GameObject& object, const JsonValue& node) {
    if (auto name = JsonString(node, "name")) object.setName(*name);
    if (auto active = JsonBool(node, "active")) object.SetActive(*active);
    if (auto layer = JsonNumber(node, "layer")) object.setLayer(static_cast<int>(*layer));
    Transform& t = object.transform();
    if (const JsonValue* p = JsonMember(node, "position")) {
      if (auto v = JsonToVec3(*p)) t.setLocalPosition(*v);
      else ctx_.Warn(object.name() + ": bad position");
    }
    if (const JsonValue* r = JsonMember(node, "rotation")) {
      // A single number turns about z: 90 means (0, 0, 90).
      if (r->IsNumber()) t.setLocalEulerAngles({0, 0, static_cast<float>(r->GetDouble())});
      else if (auto v = JsonToVec3(*r)) t.setLocalEulerAngles(*v);
      else ctx_.Warn(object.name() + ": bad rotation");
    }
    if (const JsonValue* s = JsonMember(node, "scale")) {
      if (auto v = JsonToVec3(*s, 1)) t.setLocalScale(*v);
      else ctx_.Warn(object.name() + ": bad scale");
    }
  }

  void AddComponent(GameObject& object, const JsonValue& node) {
    auto typeName = JsonString(node, "type");
    const ComponentType* type = typeName ? ComponentRegistry::Find(*typeName) : nullptr;
    // An unknown type costs only this component; the rest of the object is still built.
    if (!type) {
      ctx_.Warn(object.name() + ": unknown component type \"" + typeName.value_or("") + "\"");
      return;
    }
    // Fields are filled while the component is still detached, so the object receives it already
    // configured. Field readers run before it has been added to its object.
    std::unique_ptr<Component> component = type->create();
    Component& c = *component;
    for (const auto& member : node.GetObject()) {
      const std::string key(member.name.GetString(), member.name.GetStringLength());
      if (key == "type") continue;
      // Handled apart from the type's field table; a value that is not a boolean is ignored
      // without a warning.
      if (key == "enabled") {
        if (member.value.IsBool()) c.setEnabled(member.value.GetBool());
        continue;
      }
      const FieldInfo* field = type->FindField(key);
      if (!field) {
        ctx_.Warn(object.name() + ": " + type->name + " has no field \"" + key + "\"");
      } else if (!field->read(c, member.value, ctx_)) {
        ctx_.Warn(object.name() + ": " + type->name + "." + key + " has a value of the wrong kind");
      }
    }
    object.AddComponent(std::move(component), type->name);
  }

  World& world_;
  LoadContext& ctx_;
  GameObject* templateRoot_ = nullptr;
};

// Builds one object tree as a batch: creation calls run once all of it exists.
GameObject* BuildTree(World& world, const JsonValue& node, std::shared_ptr<const JsonDocument> document,
                      GameObject* parent, const std::string& origin) {
  LoadContext ctx(world, origin);
  Builder builder(world, ctx);
  world.BeginBatch();
  GameObject* object = builder.BuildObject(node, std::move(document), parent, 0);
  // Must stay before EndBatch, since creation calls run there and would otherwise meet unresolved
  // references. Both calls are also made when the build returned null, so the batch is closed
  // either way.
  ctx.ResolveDeferred();
  world.EndBatch();
  return object;
}

// Replaces the position and rotation from the description but keeps its scale. Callers use it
// after BuildTree, so creation calls have already run with the described placement.
void Place(GameObject& object, Vec3 position, Vec3 rotation) {
  object.transform().setPosition(position);
  object.transform().setEulerAngles(rotation);
}

}  // namespace

bool SceneLoader::Build(World& world, std::shared_ptr<const JsonDocument> scene, std::string* error) {
  if (!scene || !scene->IsObject()) {
    if (error) *error = "a scene must be a JSON object";
    return false;
  }
  const std::string name = JsonString(*scene, "name").value_or("scene");
  if (const JsonValue* order = JsonMember(*scene, "executionOrder"); order && order->IsObject()) {
    for (const auto& m : order->GetObject())
      if (m.value.IsInt()) world.SetExecutionOrder(m.name.GetString(), m.value.GetInt());
  }
  const JsonValue* objects = JsonMember(*scene, "objects");
  if (!objects || !objects->IsArray()) {
    if (error) *error = "scene " + name + " has no \"objects\" list";
    return false;
  }
  // One context serves all roots, so deferred references between them resolve after the last root
  // is built.
  LoadContext ctx(world, "scene " + name);
  world.BeginBatch();
  for (const JsonValue& node : objects->GetArray()) {
    Builder builder(world, ctx);  // each root starts its own "./" references
    builder.BuildObject(node, scene, nullptr, 0);
  }
  ctx.SetTemplateRoot(nullptr);
  ctx.ResolveDeferred();
  world.EndBatch();
  return true;
}

bool SceneLoader::BuildFile(World& world, std::string_view sceneName, std::string* error) {
  auto doc = ReadDocument(Paths::assetsDir() / "scenes" / (std::string(sceneName) + ".json"), error);
  // If reading failed, error already holds the reason and Build is not called to overwrite it.
  return doc && Build(world, doc, error);
}

std::shared_ptr<const JsonDocument> SceneLoader::Template(std::string_view name) {
  auto& cache = TemplateCache();
  // Looked up before the name check because only names that passed it are ever stored.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  if (!Resources::IsSafeName(name)) return nullptr;
  std::string error;
  auto doc = ReadDocument(Paths::assetsDir() / "templates" / (std::string(name) + ".json"), &error);
  // Failures are not cached, so a later call tries the disk again and logs again if it still
  // fails.
  if (!doc) {
    Log::Warning("template " + std::string(name) + ": " + error);
    return nullptr;
  }
  cache.emplace(std::string(name), doc);
  return doc;
}

// Drops only the cache's share; documents still referenced by built objects stay alive.
void SceneLoader::ClearTemplateCache() { TemplateCache().clear(); }

GameObject* SceneLoader::Instantiate(World& world, std::string_view templateName, Vec3 position, Vec3 rotation,
                                     GameObject* parent) {
  auto tpl = Template(templateName);
  if (!tpl) return nullptr;
  GameObject* object = BuildTree(world, *tpl, tpl, parent, "template " + std::string(templateName));
  if (object) Place(*object, position, rotation);
  return object;
}

GameObject* SceneLoader::Instantiate(const GameObject& original, Vec3 position, Vec3 rotation, GameObject* parent) {
  const GameObject::Source& source = original.source();
  if (!source.node) {
    Log::Warning("cannot copy " + original.name() + ": it was not built from a description");
    return nullptr;
  }
  // Rebuilds from the stored description, so changes made to the original since it was built are
  // not copied. The copy goes into the original's world.
  GameObject* object = BuildTree(original.world(), *source.node, source.document, parent, "copy of " + original.name());
  if (object) Place(*object, position, rotation);
  return object;
}

}  // namespace engine
