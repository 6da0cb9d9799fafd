#include "platform/text/text_material.h"

namespace Orrindel::Platform {

TextMaterials& TextMaterials::Default() {
  static TextMaterials* shared = [] {
    auto* looks = new TextMaterials();
    // Display text is always outlined, so that it reads on any background: wood panels take the brown
    // outline, names of bots the purple one, warnings the dark red one.
    looks->Add("Display Brown Outline", {"Display", ColorFromBytes(74, 40, 18), 0.16f});
    looks->Add("Display Purple Outline", {"Display", ColorFromBytes(70, 28, 96), 0.16f});
    looks->Add("Display Red Outline", {"Display", ColorFromBytes(110, 25, 25), 0.16f});
    looks->Add("Display Dark Outline", {"Display", ColorFromBytes(30, 24, 36), 0.14f});
    looks->Add("Body Plain", {"Body", std::nullopt, 0});
    looks->AddAlias("Mixed Breed Bold SDF", "Display Dark Outline");
    looks->AddAlias("Mixed Breed Bold SDF - Brown Outline", "Display Brown Outline");
    looks->AddAlias("Mixed Breed Bold SDF - Purple Outline", "Display Purple Outline");
    looks->AddAlias("Mixed Breed Bold SDF - Button Red", "Display Red Outline");
    return looks;
  }();
  return *shared;
}

const TextMaterial* TextMaterials::Find(const std::string& name) const {
  std::string current = name;
  for (int depth = 0; depth < 8; ++depth) {
    if (auto found = materials.find(current); found != materials.end()) return &found->second;
    auto alias = aliases.find(current);
    if (alias == aliases.end()) return nullptr;
    current = alias->second;
  }
  return nullptr;
}

}  // namespace Orrindel::Platform
