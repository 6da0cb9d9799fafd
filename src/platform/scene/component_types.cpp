#include "platform/scene/component_types.h"

#include <memory>

namespace Orrindel::Platform {
namespace {

std::vector<std::unique_ptr<ComponentType>>& Registry() {
  static std::vector<std::unique_ptr<ComponentType>> types;
  return types;
}

}  // namespace

const ComponentMethod* ComponentType::FindMethod(std::string_view name) const {
  for (const auto& m : Methods)
    if (m.Name == name) return &m;
  return nullptr;
}

ComponentType& ComponentTypes::Put(ComponentType type) {
  for (auto& existing : Registry())
    if (existing->Name == type.Name) {
      *existing = std::move(type);  // registering again replaces, so start-up may run twice in a test
      return *existing;
    }
  Registry().push_back(std::make_unique<ComponentType>(std::move(type)));
  return *Registry().back();
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
  for (auto& type : Registry())
    if (type->Name == name) return type.get();
  return nullptr;
}

const ComponentType* ComponentTypes::Of(const Component& component) {
  for (auto& type : Registry())
    if (*type->Type == typeid(component)) return type.get();
  // The registered type it derives from; the last registered is usually the most derived.
  const auto& types = Registry();
  for (auto it = types.rbegin(); it != types.rend(); ++it)
    if ((*it)->IsInstance(component)) return it->get();
  return nullptr;
}

std::vector<std::string> ComponentTypes::Names() {
  std::vector<std::string> names;
  for (auto& type : Registry()) names.push_back(type->Name);
  return names;
}

}  // namespace Orrindel::Platform
