// The developer's menu: a popup of labelled buttons, each running what it was given. The options screen opens
// it with its encounter and dialog lists; the UI manager owns it. Development builds only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "client/framework/ui/ui_popup.h"
#include "platform/assets/template.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

// One row of the menu.
class DebugMenuItem : public Platform::Component {
 public:
  Platform::Handle<Platform::Label> label;
  static constexpr auto Fields() { return std::tuple{Field{"label", &DebugMenuItem::label}}; }

  void Init(const std::string& text, std::function<void()> cb);
  // Bound to the row's button.
  void OnClick();

 private:
  std::function<void()> callback;
};

class DebugMenu : public UIPopup {
 public:
  static constexpr const char* Template = "ui/debug/debug_menu";

  Platform::Handle<Platform::Node> container;        // the rows' parent
  std::shared_ptr<const Platform::Template> prefab;  // a row holding a DebugMenuItem
  static constexpr auto Fields() {
    return std::tuple_cat(UIPopup::Fields(),
                          std::tuple{Field{"container", &DebugMenu::container}, Field{"prefab", &DebugMenu::prefab}});
  }

  DebugMenuItem& AddItem(const std::string& text, std::function<void()> cb);
  void ClearItems();
};

}  // namespace Orrindel::Client
