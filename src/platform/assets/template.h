// A template: a tree of nodes with components, written in JSON, spawned into the scene as many times as needed.
//
//   { "name": "PlayButton", "layer": "UI", "active": true, "tag": "",
//     "position": [0, 0, 0], "rotation": [0, 0, 15], "scale": [1, 1, 1],
//     "components": { "UiRect": {"size": [320, 96]}, "Image": {"sprite": "@button", "colour": "@wood"},
//                     "Button": {"onTap": [{"target": "../..", "component": "MainMenu", "method": "Play"}]} },
//     "children": [ { "include": "ui/label", "name": "Text",
//                     "set": { "": {"components": {"Label": {"text": "PLAY"}}} } } ] }
//
// "components" maps a registered type name (optionally "Type#2" for a second one) to its fields. "include"
// takes another template as the node, then applies this node's members over it: its own values, extra
// components and fields, extra children, and "set", which overrides fields of nodes inside the included tree by
// path ("" is its root). References inside fields (nodes, components, actions) are paths from the node that
// holds the component. Includes are resolved when the template is loaded; fields are checked when it is
// spawned, and any error names the file and the path to the node, component and field.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/json.h"

namespace Orrindel::Platform {

class AssetSource;

class Template {
 public:
  // Finds an included template's resolved root by path; throws AssetError when it cannot.
  using IncludeResolver = std::function<std::shared_ptr<const Template>(const std::string& path)>;

  // Parses and resolves includes. Throws AssetError naming `file` for bad JSON, an unknown node member, a
  // missing include, an include cycle or a "set" path that names no node.
  static std::shared_ptr<const Template> Parse(std::string path, std::string file, std::string_view text,
                                               std::shared_ptr<const AssetSource> source,
                                               const IncludeResolver& includes);

  const std::string& Path() const { return path; }  // as asked for: "ui/button"
  const std::string& File() const { return file; }  // where it came from, for messages
  // The root node with every include resolved. Each node carries "$file", the file that defined it.
  const Json& Root() const { return root; }
  // The source it was read from, for the assets it names; may be null.
  const std::shared_ptr<const AssetSource>& Source() const { return source; }

 private:
  std::string path;
  std::string file;
  Json root;
  std::shared_ptr<const AssetSource> source;
};

}  // namespace Orrindel::Platform
