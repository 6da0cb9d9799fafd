/*
 * Opens screens, overlays and popups by template name through the UI manager, giving callers a
 * null pointer where the spawn would throw. The three synchronous openers share one guard; the
 * asynchronous one checks its template beforehand and hands over the screen only through the
 * callback.
 */
#include "client/town/hub/town_hub_links.h"

#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/framework/ui/ui_overlay.h"
#include "client/framework/ui/ui_screen.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {
// The return type is whatever pointer `open` yields, so one guard serves all three kinds. Without
// a UI manager the result is null and nothing is logged.
template <class F>
auto Guarded(std::string_view name, F open) -> decltype(open(std::declval<UIManager&>())) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return nullptr;
  try {
    return open(*ui);
  } catch (const std::exception& error) {
    Log::Error("[Town] The screen {} cannot be opened: {}", name, error.what());
    return nullptr;
  }
}
}  // namespace

UIScreen* TownHubLinks::OpenScreen(std::string_view name, bool keepCurrent) {
  return Guarded(name, [&](UIManager& ui) { return &ui.SpawnUIScreen<UIScreen>(name, keepCurrent); });
}

void TownHubLinks::OpenScreenAsync(std::string name, bool keepCurrent, std::function<void(UIScreen&)> then) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto* app = Platform::Application::Current();
  // A catch here could not reach a failure after this call has returned, so the template is tried
  // first.
  if (!app || !app->GetAssets().TryLoadTemplate(name)) {
    Log::Error("[Town] The screen {} is not in the content", name);
    return;
  }
  ui->SpawnUIScreenAsync<UIScreen>(std::move(name), keepCurrent, std::move(then));
}

UIOverlay* TownHubLinks::OpenOverlay(std::string_view name) {
  return Guarded(name, [&](UIManager& ui) { return &ui.SpawnOverlay<UIOverlay>(name); });
}

UIPopup* TownHubLinks::OpenPopup(std::string_view name, bool replaceAnyExisting) {
  return Guarded(name, [&](UIManager& ui) { return &ui.SpawnPopup<UIPopup>(name, replaceAnyExisting); });
}

}  // namespace Orrindel::Client
