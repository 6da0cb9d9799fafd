/*
 * Converts the JSON of template fields into colours, vectors, shared assets and bound actions.
 * Plain values need only the JSON, while theme names, assets and node paths go through the current
 * SpawnContext, which supplies the store, the template's source and the node that paths start
 * from. Failures are reported as JsonError, to which Assets::Spawn adds the file and the
 * component's place.
 */
#include "platform/assets/template_fields.h"

#include "platform/assets/asset_error.h"
#include "platform/assets/assets.h"
#include "platform/assets/template.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Platform {
namespace {

// Throws where no spawn is running, so callers can use the reference unchecked. It is good only
// while that spawn lasts and should not be stored.
SpawnContext& RequireContext(std::string_view what) {
  SpawnContext* context = SpawnContext::Current();
  if (!context) throw JsonError(std::string(what) + " can only be read while spawning a template");
  return *context;
}

// Asset loads report their own AssetError; inside a field it becomes a JsonError so the path is kept.
template <class Fn>
auto Loading(Fn&& fn) {
  try {
    return fn();
  } catch (const AssetError& e) {
    throw JsonError(e.what());
  }
}

}  // namespace

Node& ResolveNodePath(const std::string& path) {
  SpawnContext& context = RequireContext("a node reference");
  // Relies on Holder being set, which Spawn does before each component's fields are read.
  Node* node = context.Holder->FindChild(path);
  if (!node) throw JsonError("\"" + path + "\" names no node from " + context.Holder->Name());
  return *node;
}

}  // namespace Orrindel::Platform

namespace Orrindel {

using namespace Platform;

// Takes an array, an "@" theme name or a hex string. Only the theme name needs a spawn in
// progress.
void JsonConverter<Color>::Read(const Json& json, Color& out, const JsonReadOptions&) {
  if (json.IsArray()) {
    if (json.Size() < 3 || json.Size() > 4) throw JsonError("expected [r, g, b] or [r, g, b, a]");
    // Channels are taken as written, without scaling: [1, 0.5, 0] gives those three and an alpha
    // of 1.
    out = {float(json[0].AsDouble()), float(json[1].AsDouble()), float(json[2].AsDouble()),
           json.Size() == 4 ? float(json[3].AsDouble()) : 1.f};
    return;
  }
  const std::string& text = json.AsString();
  if (!text.empty() && text[0] == '@') {
    SpawnContext& context = RequireContext("a theme colour");
    const Color* colour = context.Store.GetTheme().FindColour(text.substr(1));
    if (!colour) throw JsonError("the theme has no colour \"" + text.substr(1) + "\"");
    // The colour is copied out of the theme, so the field keeps no link to it.
    out = *colour;
    return;
  }
  auto colour = ParseHexColour(text);
  if (!colour) throw JsonError(json.Describe() + " is not a colour");
  out = *colour;
}

// Writes the hex form whatever was read; a theme name is not kept.
Json JsonConverter<Color>::Write(const Color& value) { return Json(ColourToHex(value)); }

void JsonConverter<Vec2>::Read(const Json& json, Vec2& out, const JsonReadOptions&) {
  if (!json.IsArray() || json.Size() != 2) throw JsonError("expected [x, y]");
  out = {json[0].AsDouble(), json[1].AsDouble()};
}

void JsonConverter<Vec3>::Read(const Json& json, Vec3& out, const JsonReadOptions&) {
  if (!json.IsArray() || json.Size() < 2 || json.Size() > 3) throw JsonError("expected [x, y] or [x, y, z]");
  // [3, 4] gives (3, 4, 0). A lone number is refused here, unlike in a node's own position,
  // rotation or scale.
  out = {json[0].AsDouble(), json[1].AsDouble(), json.Size() == 3 ? json[2].AsDouble() : 0.0};
}

void JsonConverter<std::shared_ptr<const Sprite>>::Read(const Json& json, std::shared_ptr<const Sprite>& out,
                                                        const JsonReadOptions&) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  const std::string& path = json.AsString();
  SpawnContext& context = RequireContext("a sprite");
  out = Loading([&] {
    // Both returns must have the same type, because the lambda's result type is deduced from them.
    if (!path.empty() && path[0] == '@') return context.Store.ThemeFrame(path.substr(1));
    // The source is that of the template being spawned, also for fields that came in through an
    // include, as the context holds only the outer template.
    return context.Store.LoadSpriteFrom(context.Source.Source(), path);
  });
}

void JsonConverter<std::shared_ptr<const Template>>::Read(const Json& json, std::shared_ptr<const Template>& out,
                                                          const JsonReadOptions&) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  SpawnContext& context = RequireContext("a template");
  // Only loads the template; spawning it is left to whoever holds the field.
  out = Loading([&] { return context.Store.LoadTemplateFrom(context.Source.Source(), json.AsString()); });
}

Json JsonConverter<std::shared_ptr<const Template>>::Write(const std::shared_ptr<const Template>& v) {
  return v ? Json(v->Path()) : Json();
}

void JsonConverter<std::shared_ptr<const SoundClip>>::Read(const Json& json, std::shared_ptr<const SoundClip>& out,
                                                           const JsonReadOptions&) {
  if (json.IsNull()) {
    out.reset();
    return;
  }
  SpawnContext& context = RequireContext("a sound");
  out = Loading([&] { return context.Store.LoadSoundFrom(context.Source.Source(), json.AsString()); });
}

// Resolves the names once, at spawn time, in the order node, component type, component, method and
// argument, since each step needs the one before. `out` is assigned last, so a failed read leaves
// it as it was.
void JsonConverter<BoundAction>::Read(const Json& json, BoundAction& out, const JsonReadOptions&) {
  if (!json.IsObject()) throw JsonError("expected {\"target\", \"component\", \"method\", \"arg\"}");
  // A misspelt key is refused, because a wrong "target" or "arg" would otherwise count as absent
  // and quietly take its default.
  for (const auto& [key, value] : json.AsObject())
    if (key != "target" && key != "component" && key != "method" && key != "arg")
      throw JsonError("names no part of an action", key);
  const Json& target = json["target"];
  // Without a target, the action is looked up on the node that holds the field.
  Node& node = ResolveNodePath(target.IsNull() ? std::string(".") : target.AsString());
  const std::string& typeName = json["component"].AsString();
  const ComponentType* type = ComponentTypes::Find(typeName);
  if (!type) throw JsonError("unknown component type \"" + typeName + "\"", "component");
  Component* component = nullptr;
  // The first match in the node's order is bound when it has several of the type. Components
  // listed later in the template are found too, as all are created before any field is read.
  for (auto& c : node.Components())
    if (type->IsInstance(*c)) {
      component = c.get();
      break;
    }
  if (!component) throw JsonError("the node \"" + node.Name() + "\" has no " + typeName, "target");
  const std::string& method = json["method"].AsString();
  const ComponentMethod* m = type->FindMethod(method);
  if (!m) throw JsonError("unknown action \"" + method + "\" of " + typeName, "method");
  ActionArgument argument;
  // An absent or null "arg" leaves the argument at its default, even for a method that takes one.
  if (const Json* arg = json.Find("arg"); arg && !arg->IsNull()) {
    // Kinds are not converted: the string "3" is refused for an Int argument, and the number 3 for
    // a Text one.
    if (m->Argument == ArgumentKind::Int && arg->IsInteger())
      argument.Value = arg->AsInt();
    else if (m->Argument == ArgumentKind::Text && arg->IsString())
      argument.Value = arg->AsString();
    else
      throw JsonError(arg->Describe() + " does not fit the argument of " + typeName + "." + method, "arg");
  }
  out = BoundAction{HandleOf(component), m, std::move(argument)};
}

Json JsonConverter<BoundAction>::Write(const BoundAction& v) {
  Json json = Json::MakeObject();
  // Only the method's name is written, and an unbound action gives an empty object.
  if (v.Method) json.Set("method", v.Method->Name);
  return json;
}

}  // namespace Orrindel
