// Spawning a template: build every node and component first, then fill the fields (so references may point
// anywhere in the new tree), then attach and activate, which runs the creation and enable hooks.
#include <fmt/format.h>

#include "base/log.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/spawn_context.h"
#include "platform/scene/component_types.h"
#include "platform/scene/scene.h"

namespace Orrindel::Platform {
namespace {

// Null while the thread has no Scope alive, which is how a field reader can tell that no spawn is
// running.
thread_local SpawnContext* current = nullptr;

// A component that Build has created and whose fields are still unread. Fields points into the
// template's JSON, so the template has to outlive the list.
struct PendingFields {
  Component* Target;
  const ComponentType* Type;
  const Json* Fields;
  std::string File;
  std::string Where;
};

// `fill` is the z that a pair leaves out and also decides what a lone number means. With fill 0,
// 15 becomes (0, 0, 15), a turn about z; with fill 1, 2 becomes (2, 2, 2), and [3, 4] becomes (3,
// 4, 1).
Vec3 ReadTriple(const Json& json, const std::string& file, const std::string& where, double fill) {
  if (json.IsNumber())
    return fill == 0 ? Vec3(0, 0, json.AsDouble()) : Vec3(json.AsDouble(), json.AsDouble(), json.AsDouble());
  if (!json.IsArray() || json.Size() < 2 || json.Size() > 3)
    throw AssetError(fmt::format("{}: {}: expected [x, y] or [x, y, z]", file, where));
  return {json[0].AsDouble(), json[1].AsDouble(), json.Size() == 3 ? json[2].AsDouble() : fill};
}

// Works depth first, queueing a node's own components ahead of those of its children. It only
// records where the component fields are and reads none of them. The top node has an empty
// `where`, so paths below it begin with a slash.
void Build(Node& node, const Json& json, const std::string& where, std::vector<PendingFields>& pending) {
  // Taken from each node, because an included subtree comes from another file than the node around
  // it and its errors should name that one.
  std::string file = json["$file"].IsString() ? json["$file"].AsString() : std::string();
  try {
    if (const Json* name = json.Find("name")) node.SetName(name->AsString());
    if (const Json* layer = json.Find("layer"))
      node.SetLayer(layer->IsNumber() ? layer->AsInt() : Layers::Named(layer->AsString()));
    if (const Json* tag = json.Find("tag")) node.SetTag(tag->AsString());
    if (const Json* p = json.Find("position")) node.SetLocalPosition(ReadTriple(*p, file, where + "/position", 0));
    if (const Json* r = json.Find("rotation")) node.SetLocalEuler(ReadTriple(*r, file, where + "/rotation", 0));
    if (const Json* s = json.Find("scale")) node.SetLocalScale(ReadTriple(*s, file, where + "/scale", 1));
  } catch (const JsonError& e) {
    throw AssetError(fmt::format("{}: {}: {}", file, where.empty() ? "root" : where, e.what()));
  }
  if (const Json* components = json.Find("components")) {
    for (const auto& [key, fields] : components->AsObject()) {
      // "Button#2" gives "Button". Without a '#', find returns npos and substr keeps the whole
      // key.
      std::string typeName = key.substr(0, key.find('#'));
      std::string at = fmt::format("{}/components/{}", where, key);
      const ComponentType* type = ComponentTypes::Find(typeName);
      if (!type) throw AssetError(fmt::format("{}: {}: unknown component type \"{}\"", file, at, typeName));
      Component& component = type->Create(node);
      pending.push_back({&component, type, &fields, file, at});
    }
  }
  if (const Json* children = json.Find("children")) {
    for (const Json& childJson : children->AsArray()) {
      Node& child = node.GetScene().CreateNode("", &node);
      std::string childName = childJson["name"].IsString() ? childJson["name"].AsString() : "";
      Build(child, childJson, fmt::format("{}/{}", where, childName), pending);
      // Set here by the parent's loop, after the child's subtree is built. The top node has no
      // such loop, so Spawn applies its "active" itself.
      if (const Json* active = childJson.Find("active")) child.SetActive(active->AsBool());
    }
  }
}

}  // namespace

SpawnContext* SpawnContext::Current() { return current; }
// Only the address is kept, so the context must outlive the scope; Spawn declares it first for
// that reason.
SpawnContext::Scope::Scope(SpawnContext& context) : previous(current) { current = &context; }
SpawnContext::Scope::~Scope() { current = previous; }

Node& Assets::Spawn(Scene& scene, std::string_view templatePath, Node* parent) {
  return Spawn(scene, *LoadTemplate(templatePath), parent);
}

Node& Assets::Spawn(Scene& scene, const Template& source, Node* parent) {
  const Json& json = source.Root();
  // "ui/button" gives "button". With no slash, npos + 1 wraps to 0 and the whole path is used. A
  // "name" in the JSON replaces it in Build.
  std::string stem = source.Path().substr(source.Path().rfind('/') + 1);
  Node& root = scene.CreateNode(stem);
  // Built inactive, so no hook runs before every field is filled.
  root.SetActive(false);
  SpawnContext context{*this, source, nullptr};
  SpawnContext::Scope scope(context);
  try {
    std::vector<PendingFields> pending;
    Build(root, json, "", pending);
    JsonReadOptions strict;
    strict.RejectUnknown = true;
    for (auto& p : pending) {
      // One context serves all the components, so the holder must be moved on before each read, or
      // node paths would start from the previous component's node.
      context.Holder = &p.Target->GetNode();
      if (!p.Fields->IsObject()) throw AssetError(fmt::format("{}: {}: expected an object of fields", p.File, p.Where));
      if (!p.Type->ReadFields) {
        // A type without a field reader still accepts an empty object.
        if (p.Fields->Size() > 0)
          throw AssetError(fmt::format("{}: {}: {} has no fields to set", p.File, p.Where, p.Type->Name));
        continue;
      }
      try {
        p.Type->ReadFields(*p.Target, *p.Fields, strict);
      } catch (const JsonError& e) {
        throw AssetError(fmt::format("{}: {}.{}: {}", p.File, p.Where, e.Path(), e.Reason()));
      } catch (const AssetError& e) {
        throw AssetError(fmt::format("{}: {}: {}", p.File, p.Where, e.what()));
      }
    }
  } catch (...) {
    // Any exception from building or filling discards the half-built tree, then reaches the caller
    // unchanged.
    scene.Destroy(root);
    throw;
  }
  // Attached only after filling, so node paths in the fields cannot climb out of the template into
  // the parent.
  if (parent) root.SetParent(parent, false);
  const Json* active = json.Find("active");
  // A root without "active" is switched on.
  root.SetActive(!active || active->AsBool());
  return root;
}

}  // namespace Orrindel::Platform
