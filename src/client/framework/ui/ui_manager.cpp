/*
 * Keeps the list of open UIs and uses it to route closes, the loading widget and the back key. A
 * spawned UI passes through PrepareSpawned, joins currentUIs and is announced by SendOpened;
 * Remove erases the entry first and then sends the closed event. Top, OpenUIs and the two
 * ShouldHide queries read the list afresh on each call, so they hold no cached answer that could
 * go stale when an entry is destroyed.
 */
#include "client/framework/ui/ui_manager.h"

#include "base/log.h"
#include "client/content/content_manager.h"
#include "client/framework/config/device_utils.h"
#include "common/foundation/global_event_manager.h"
#include "platform/app/application.h"
#include "platform/assets/asset_error.h"
#include "platform/ui/canvas.h"

namespace Orrindel::Client {

std::function<bool()> UIManager::IsTutorialActive;

void UIManager::OnCreated() {
  // A second manager returns before it registers or sets up anything, and the first stays the
  // instance.
  if (instance && instance.Get() != this) {
    Log::Error("Can not have two objects with UIManager script");
    return;
  }
  instance = Platform::HandleOf(this);
  currentUIs.clear();
  if (flashGO) flashAnimator = Platform::HandleOf(flashGO->Find<Platform::Animator>());
  if (questProgressGO) questProgressGO->SetActive(true);
  if (!container) container = Platform::HandleOf(&GetNode());
  // The design keeps its width up to 16:9 and its height beyond 1.8, so nothing authored runs off a side.
  if (DeviceUtils::IsWideAspect())
    if (auto* canvas = GetNode().Find<Platform::Canvas>()) canvas->MatchHeight = 1.0;
}

void UIManager::OnDestroyed() {
  // A rejected second manager must not clear the registration of the first when it goes.
  if (instance.Get() == this) instance = {};
}

Platform::Node& UIManager::Container() { return container ? *container : GetNode(); }

void UIManager::PrepareSpawned(Platform::Node& node) {
  // Each UI sorts by itself; the canvas's hit-testing covers the graphics below it.
  if (!node.Find<Platform::Canvas>()) node.AddComponent<Platform::Canvas>();
}

void UIManager::SendOpened(Platform::Component& ui) {
  Common::GlobalEventManager::Instance().SendEvent(UIOpenedEvent, this, std::any(Platform::HandleOf(&ui)));
}

void UIManager::SendClosed(ICloseableUI* ui) {
  // The payload is the raw interface pointer, while the opened event carries a component handle,
  // so a listener has to cast each to its own type.
  Common::GlobalEventManager::Instance().SendEvent(UIClosedEvent, this, std::any(ui));
}

void UIManager::CloseCurrentScreen() {
  if (UIScreen* screen = currentScreen.Get()) screen->Close();
}

void UIManager::AddUI(UIPopup& popup) { currentUIs.push_back(Platform::HandleOf(&popup).As<ICloseableUI>()); }

void UIManager::AddOrReplaceCurrentUI(UIPopup& popup) {
  for (size_t i = 0; i < currentUIs.size(); ++i) {
    auto* open = dynamic_cast<UIPopup*>(currentUIs[i].Get());
    if (open && open != &popup && open->Equals(&popup)) {
      open->Close();
      // At most one equal popup is closed, and the loop stops at once because Close may have
      // changed the list. The new popup is added afterwards and so becomes the top.
      break;
    }
  }
  AddUI(popup);
}

void UIManager::Remove(ICloseableUI* ui) {
  if (!ui) return;
  for (size_t i = 0; i < currentUIs.size(); ++i)
    if (currentUIs[i].Raw() == ui) {
      currentUIs.erase(currentUIs.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  // Sent even when the UI was not on the list, so a repeated Remove sends a repeated event.
  SendClosed(ui);
}

void UIManager::DismissAll() {
  DismissAlert();
  for (size_t i = currentUIs.size(); i-- > 0;) {
    // With four entries and i at 3, a close that takes two off leaves two; i then steps to 2,
    // which is past the end, and is set to 1.
    if (i >= currentUIs.size()) {
      // Closing an entry took more than itself off the list: go on from the new end.
      if (currentUIs.empty()) break;
      i = currentUIs.size() - 1;
    }
    // A copy of the handle, since Close may erase the element from the vector.
    auto entry = currentUIs[i];
    if (ICloseableUI* ui = entry.Get()) {
      ui->Close();
      // Covers a UI whose Close does not take itself off the list; otherwise this loop would leave
      // it listed.
      Remove(ui);
    } else {
      currentUIs.erase(currentUIs.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::vector<ICloseableUI*> UIManager::OpenUIs() const {
  std::vector<ICloseableUI*> out;
  for (const auto& ui : currentUIs)
    if (ICloseableUI* live = ui.Get()) out.push_back(live);
  return out;
}

ICloseableUI* UIManager::Top() const {
  for (size_t i = currentUIs.size(); i-- > 0;)
    if (ICloseableUI* ui = currentUIs[i].Get()) return ui;
  return nullptr;
}

bool UIManager::ShouldHideCurrencyMeter() const {
  for (ICloseableUI* ui : OpenUIs())
    if (ui->HideCurrencyMeters()) return true;
  return false;
}

bool UIManager::ShouldHidePlayerInfo() const {
  for (ICloseableUI* ui : OpenUIs())
    if (ui->HidePlayerInfo()) return true;
  return false;
}

void UIManager::ToggleLoadingWidget(bool isActive) {
  ICloseableUI* top = Top();
  if (!isActive) {
    // The hide also reaches wherever the show went, should another UI have opened on top since.
    ICloseableUI* owner = loadingWidgetOwner.Get();
    loadingWidgetOwner = {};
    // The top is left out because it gets its hide below. If A showed the widget and B opened
    // since, both A and B are told to hide.
    if (owner && owner != top) owner->ToggleLoadingWidget(false);
  }
  if (!top) {
    Common::GlobalEventManager::Instance().SendEvent(ToggleLoadingWidgetEvent, this, std::any(isActive));
    return;
  }
  top->ToggleLoadingWidget(isActive);
  if (isActive) {
    // Finds the list's own handle for the top, so the owner can be checked for destruction when
    // the hide comes.
    for (const auto& ui : currentUIs)
      if (ui.Get() == top) loadingWidgetOwner = ui;
  }
}

void UIManager::ShowFlashText(const std::string& text) {
  if (flashLabel) flashLabel->SetText(text);
  if (flashAnimator) flashAnimator->Play("Pulse", 0);
}

void UIManager::OnFrame() {
  // Comes before the early returns, so queued actions do not depend on a back press or a tutorial.
  RunAfterAlert();
  auto* app = Platform::Application::Current();
  if (!app || !app->GetInput().BackPressed()) return;
  if (IsTutorialActive && IsTutorialActive()) return;
  if (ICloseableUI* top = Top()) top->Close();
}

Platform::Node& UIManager::SpawnFromBundle(const std::string& assetName) {
  auto* content = ContentManager::Instance();
  Platform::Node* node = content ? content->SpawnPrefab(assetName, &Container()) : nullptr;
  if (!node) throw Platform::AssetError("No template " + assetName + " in the content bundles.");
  return *node;
}

}  // namespace Orrindel::Client
