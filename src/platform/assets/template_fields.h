// How template fields name what is not plain data. Include this in a component that has such fields.
//   colour     "#RRGGBB", "#RRGGBBAA", "@themeColour" or [r, g, b, a] in 0..1
//   Vec2/Vec3  [x, y] or [x, y, z]
//   Handle<T>  a node path from the node holding the component ("." itself, "Icon", "../Title"); for a
//              component type, that node's first T
//   sprite     a picture path ("ui/icons/gem") or "@themeFrame"
//   template   a template path; sound: a sound path
//   action     {"target": path, "component": "Type", "method": "Name", "arg": 3 or "text"}
// Enumerations, lists and records use the field tables of base/fields.h.
#pragma once

#include <memory>
#include <string>

#include "base/fields.h"
#include "platform/assets/bound_action.h"
#include "platform/assets/picture.h"
#include "platform/assets/spawn_context.h"
#include "platform/scene/math.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

class Template;

// The node that `path` names from the node being filled; throws JsonError when there is none.
Node& ResolveNodePath(const std::string& path);

}  // namespace Orrindel::Platform

namespace Orrindel {

template <>
struct JsonConverter<Platform::Color> {
  static void Read(const Json& json, Platform::Color& out, const JsonReadOptions&);
  static Json Write(const Platform::Color& value);
};
template <>
struct JsonConverter<Platform::Vec2> {
  static void Read(const Json& json, Platform::Vec2& out, const JsonReadOptions&);
  static Json Write(const Platform::Vec2& value) { return Json(Json::Array{Json(value.X), Json(value.Y)}); }
};
template <>
struct JsonConverter<Platform::Vec3> {
  static void Read(const Json& json, Platform::Vec3& out, const JsonReadOptions&);
  static Json Write(const Platform::Vec3& v) { return Json(Json::Array{Json(v.X), Json(v.Y), Json(v.Z)}); }
};
template <>
struct JsonConverter<std::shared_ptr<const Platform::Sprite>> {
  static void Read(const Json& json, std::shared_ptr<const Platform::Sprite>& out, const JsonReadOptions&);
  static Json Write(const std::shared_ptr<const Platform::Sprite>& v) { return v ? Json(v->Name()) : Json(); }
};
template <>
struct JsonConverter<std::shared_ptr<const Platform::Template>> {
  static void Read(const Json& json, std::shared_ptr<const Platform::Template>& out, const JsonReadOptions&);
  static Json Write(const std::shared_ptr<const Platform::Template>& v);
};
template <>
struct JsonConverter<std::shared_ptr<const Platform::SoundClip>> {
  static void Read(const Json& json, std::shared_ptr<const Platform::SoundClip>& out, const JsonReadOptions&);
  static Json Write(const std::shared_ptr<const Platform::SoundClip>& v) { return v ? Json(v->Name) : Json(); }
};
template <>
struct JsonConverter<Platform::BoundAction> {
  static void Read(const Json& json, Platform::BoundAction& out, const JsonReadOptions&);
  static Json Write(const Platform::BoundAction& v);
};

template <class T>
struct JsonConverter<Platform::Handle<T>> {
  static void Read(const Json& json, Platform::Handle<T>& out, const JsonReadOptions&) {
    if (json.IsNull()) {
      out = {};
      return;
    }
    Platform::Node& node = Platform::ResolveNodePath(json.AsString());
    if constexpr (std::is_same_v<T, Platform::Node>) {
      out = Platform::HandleOf(&node);
    } else {
      T* found = node.Find<T>();
      if (!found) throw JsonError("the node \"" + json.AsString() + "\" has no component of the field's type");
      out = Platform::HandleOf(found);
    }
  }
  static Json Write(const Platform::Handle<T>& v) {
    if constexpr (std::is_same_v<T, Platform::Node>)
      return v ? Json(v->Name()) : Json();
    else
      return v ? Json(v->GetNode().Name()) : Json();
  }
};

}  // namespace Orrindel
