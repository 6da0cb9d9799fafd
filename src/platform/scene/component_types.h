// The registration of component types and their named methods. Templates create components and fill their
// fields by type name; buttons and animation events call methods by name with an optional int or text
// argument. Each library registers its types once at start-up:
//
//   void RegisterUiComponents() {
//     ComponentTypes::Add<Image>("Image");
//     ComponentTypes::Add<MenuScreen>("MenuScreen").Method("Play", &MenuScreen::Play)
//                                                  .Method("SelectLevel", &MenuScreen::SelectLevel);  // (int)
//   }
//
// A type with a static Fields() table has its fields filled from templates through that table.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "base/fields.h"
#include "base/json.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

namespace Orrindel::Platform {

// The argument of a bound call: none, an int or a text.
struct ActionArgument {
  std::variant<std::monostate, int, std::string> Value;
};

enum class ArgumentKind { None, Int, Text };

struct ComponentMethod {
  std::string Name;
  ArgumentKind Argument = ArgumentKind::None;
  std::function<void(Component&, const ActionArgument&)> Call;
};

struct ComponentType {
  std::string Name;
  const std::type_info* Type = nullptr;
  std::function<Component&(Node&)> Create;
  // Fills fields from a template's member object; null for a type without a field table.
  std::function<void(Component&, const Json&, const JsonReadOptions&)> ReadFields;
  std::function<bool(const Component&)> IsInstance;
  std::vector<ComponentMethod> Methods;

  const ComponentMethod* FindMethod(std::string_view name) const;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type(type) {}

  // `method` is a member of T or of a base of T taking nothing, an int, or a text.
  template <class M>
  ComponentTypeBuilder& Method(std::string name, M method) {
    ComponentMethod m{std::move(name), ArgumentKind::None, {}};
    if constexpr (std::is_invocable_v<M, T&>) {
      m.Call = [method](Component& c, const ActionArgument&) { (static_cast<T&>(c).*method)(); };
    } else if constexpr (std::is_invocable_v<M, T&, int> && !std::is_invocable_v<M, T&, std::string>) {
      m.Argument = ArgumentKind::Int;
      m.Call = [method](Component& c, const ActionArgument& a) {
        const int* value = std::get_if<int>(&a.Value);
        (static_cast<T&>(c).*method)(value ? *value : 0);
      };
    } else {
      static_assert(std::is_invocable_v<M, T&, std::string>, "a bound method takes nothing, an int or a text");
      m.Argument = ArgumentKind::Text;
      m.Call = [method](Component& c, const ActionArgument& a) {
        const std::string* value = std::get_if<std::string>(&a.Value);
        (static_cast<T&>(c).*method)(value ? *value : std::string());
      };
    }
    type.Methods.push_back(std::move(m));
    return *this;
  }

 private:
  ComponentType& type;
};

class ComponentTypes {
 public:
  template <class T>
  static ComponentTypeBuilder<T> Add(std::string name) {
    ComponentType type;
    type.Name = std::move(name);
    type.Type = &typeid(T);
    type.Create = [](Node& node) -> Component& { return node.AddComponent<T>(); };
    if constexpr (Record<T>)
      type.ReadFields = [](Component& c, const Json& json, const JsonReadOptions& options) {
        ReadFields(json, static_cast<T&>(c), options);
      };
    type.IsInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return ComponentTypeBuilder<T>(Put(std::move(type)));
  }

  static const ComponentType* Find(std::string_view name);
  // The registered type of a component: its own, else the nearest registered base.
  static const ComponentType* Of(const Component& component);
  // All names, for error messages.
  static std::vector<std::string> Names();

 private:
  static ComponentType& Put(ComponentType type);
};

}  // namespace Orrindel::Platform
