/*
 * Turns template text into one JSON tree in which includes and overrides are already applied, so
 * that spawning needs no knowledge of either. Parse reads the text and passes it to Resolve, which
 * checks a node's member names, resolves its children, and merges the node over either an empty
 * object or the root of the template it includes. Patches under "set" go on last and so win over
 * the node's own members. Errors carry the file and the path to the node, built up as the
 * recursion descends.
 */
#include "platform/assets/template.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/assets/asset_error.h"

namespace Orrindel::Platform {
namespace {

// Resolve refuses any other key, so a new member must be added here as well as read in Build. A
// "$file" written by hand passes the check but has no effect, as Merge skips it.
constexpr std::array<std::string_view, 12> kNodeMembers = {"name",       "include",  "active",   "layer",
                                                           "tag",        "position", "rotation", "scale",
                                                           "components", "children", "set",      "$file"};

bool IsNodeMember(std::string_view key) { return std::ranges::find(kNodeMembers, key) != kNodeMembers.end(); }

[[noreturn]] void Fail(const std::string& file, const std::string& where, const std::string& why) {
  throw AssetError(fmt::format("{}: {}: {}", file, where.empty() ? "root" : where, why));
}

// Overrides fields of `target` (a resolved node) with the members of `patch` (a node written over it).
void Merge(Json& target, const Json& patch, const std::string& file, const std::string& where) {
  for (const auto& [key, value] : patch.AsObject()) {
    // "include" and "set" are instructions that Resolve carries out, not data. Skipping "$file"
    // keeps a node changed through "set" credited to the file that defined it.
    if (key == "include" || key == "set" || key == "$file") continue;
    if (key == "components") {
      if (!value.IsObject()) Fail(file, where + "/components", "expected an object of component types");
      Json& components =
          target.Find("components") ? *target.Find("components") : target.Set("components", Json::MakeObject());
      for (const auto& [type, fields] : value.AsObject()) {
        if (!fields.IsObject())
          Fail(file, fmt::format("{}/components/{}", where, type), "expected an object of fields");
        // Components match by full key, so "Button" and "Button#2" stay apart. Fields merge one
        // level deep: {"colour": "@b"} over {"sprite": "x", "colour": "@a"} keeps the sprite,
        // while a field holding a list is replaced whole.
        Json* existing = components.Find(type);
        if (!existing) {
          components.Set(type, fields);
          continue;
        }
        for (const auto& [field, fieldValue] : fields.AsObject()) existing->Set(field, fieldValue);
      }
    } else if (key == "children") {
      // Children are appended, never matched by name; changing an included child takes a "set"
      // path. They must be resolved already, since they are pushed as they are.
      Json& children = target.Find("children") ? *target.Find("children") : target.Set("children", Json::MakeArray());
      for (const auto& child : value.AsArray()) children.Push(child);
    } else {
      target.Set(key, value);
    }
  }
}

// Walks one name per level: "Panel/Icon" looks for Panel among the children, then for Icon among
// Panel's. An empty path gives the node itself, the first of several children with the same name
// wins, and an unnamed child cannot be reached. The result points into `node`.
Json* FindByPath(Json& node, std::string_view path) {
  Json* current = &node;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Json* children = current->Find("children");
    if (!children) return nullptr;
    Json* next = nullptr;
    for (Json& child : children->AsArray())
      if (const Json* name = child.Find("name"); name && name->IsString() && name->AsString() == part) {
        next = &child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  return current;
}

// Declared ahead because Resolve and WithResolvedChildren call each other, once per level of the
// tree.
Json Resolve(const Json& node, const std::string& file, const std::string& where,
             const Template::IncludeResolver& includes);

// A copy of `patch` whose own children are resolved nodes.
Json WithResolvedChildren(const Json& patch, const std::string& file, const std::string& where,
                          const Template::IncludeResolver& includes) {
  Json out = patch;
  if (Json* children = out.Find("children")) {
    if (!children->IsArray()) Fail(file, where + "/children", "expected an array of nodes");
    // Gathered in a separate array because `list` refers to the one being replaced and is still
    // read in the loop.
    Json::Array resolved;
    const auto& list = children->AsArray();
    for (size_t i = 0; i < list.size(); ++i) {
      const Json* name = list[i].Find("name");
      std::string label = name && name->IsString() ? name->AsString() : IndexSegment(i);
      resolved.push_back(Resolve(list[i], file, fmt::format("{}/{}", where, label), includes));
    }
    *children = Json(std::move(resolved));
  }
  return out;
}

Json Resolve(const Json& node, const std::string& file, const std::string& where,
             const Template::IncludeResolver& includes) {
  if (!node.IsObject()) Fail(file, where, "a node must be an object");
  for (const auto& [key, value] : node.AsObject())
    if (!IsNodeMember(key)) Fail(file, fmt::format("{}/{}", where, key), "is not a member of a node");
  Json patch = WithResolvedChildren(node, file, where, includes);
  Json resolved;
  if (const Json* include = node.Find("include")) {
    if (!include->IsString()) Fail(file, where + "/include", "expected a template path");
    try {
      // The included root comes back fully resolved, so Resolve does not descend into it again.
      // The overrides below are applied to this local value.
      resolved = includes(include->AsString())->Root();
    } catch (const AssetError& e) {
      // Wraps the inner message, so a failure several includes deep lists each include on the way
      // to it.
      Fail(file, where + "/include", e.what());
    }
    // The including file wrote this node's overrides, so errors in them name it.
    resolved.Set("$file", file);
    // Merged before "set" is applied, so a path there can also reach the children this node adds.
    Merge(resolved, patch, file, where);
    if (const Json* set = node.Find("set")) {
      if (!set->IsObject()) Fail(file, where + "/set", "expected an object of node paths");
      for (const auto& [path, value] : set->AsObject()) {
        Json* target = FindByPath(resolved, path);
        std::string at = fmt::format("{}/set/{}", where, path);
        if (!target) Fail(file, at, "names no node in " + include->AsString());
        if (!value.IsObject()) Fail(file, at, "expected a node's members");
        // Children added by a patch may have includes of their own, so they are resolved before
        // merging.
        Merge(*target, WithResolvedChildren(value, file, at, includes), file, at);
      }
    }
  } else {
    if (node.Find("set")) Fail(file, where + "/set", "only a node that includes a template can set its fields");
    // Merging into an empty object, instead of taking the patch as it is, drops a written "$file"
    // and applies the same checks on components as an include gets.
    resolved = Json::MakeObject();
    resolved.Set("$file", file);
    Merge(resolved, patch, file, where);
  }
  return resolved;
}

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string path, std::string file, std::string_view text,
                                                std::shared_ptr<const AssetSource> source,
                                                const IncludeResolver& includes) {
  Json json;
  try {
    json = Json::Parse(text);
  } catch (const JsonError& e) {
    throw AssetError(fmt::format("{}: {}", file, e.what()));
  }
  auto result = std::make_shared<Template>();
  result->path = std::move(path);
  // Copied, not moved, because Resolve still needs the name for its messages.
  result->file = file;
  result->source = std::move(source);
  result->root = Resolve(json, file, "", includes);
  return result;
}

}  // namespace Orrindel::Platform
