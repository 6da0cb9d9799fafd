/*
 * Builds a menu at run time by spawning one row for each added item, which shows its text escaped
 * and keeps its callback until clicked.
 */
#include "client/battle/dev/debug_menu.h"

#include "base/error.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

void DebugMenuItem::Init(const std::string& text, std::function<void()> cb) {
  if (label) label->SetText(Platform::Markup::Escape(text));
  callback = std::move(cb);
}

void DebugMenuItem::OnClick() {
  // A copy: the callback may close the menu, and with it this row.
  if (auto run = callback) run();
}

DebugMenuItem& DebugMenu::AddItem(const std::string& text, std::function<void()> cb) {
  // Throws instead of skipping the item, because the method returns a reference and would have no
  // row to refer to.
  if (!prefab || !container) throw NullReferenceError("The debug menu has no row template or container");
  auto& item = SceneObjectUtils::SpawnPrefabAs<DebugMenuItem>(*prefab, container.Get());
  item.Init(text, std::move(cb));
  return item;
}

void DebugMenu::ClearItems() {
  if (container) SceneObjectUtils::DestroyChildren(*container);
}

}  // namespace Orrindel::Client
