// The one place through which every screen, popup, overlay and alert opens. A component on the main UI canvas,
// reached through Instance. It keeps the open-UI list in opening order (the last entry is the top), the
// current screen and the current alert, spawns UIs under its container and tells the global bus when one opens
// or closes. It also owns the back key, the loading widget's routing and the flash text.
//
// Events fire inside the calls that cause them, so listeners may open and close UIs from there: the list is
// walked by index and every entry is held by handle; destroyed entries are skipped.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "client/framework/ui/base_alert.h"
#include "client/framework/ui/closeable_ui.h"
#include "client/framework/ui/ui_popup.h"
#include "client/framework/ui/ui_screen.h"
#include "client/framework/utils/scene_object_utils.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class UIManager : public Platform::Component {
 public:
  static constexpr const char* UIOpenedEvent = "UIManager:UIOpened";
  static constexpr const char* UIClosedEvent = "UIManager:UIClosed";
  static constexpr const char* ToggleLoadingWidgetEvent = "UIManager:ToggleLoadingWidget";
  static constexpr const char* AlertActivatedEvent = "UIManager:AlertActivated";
  static constexpr const char* AlertDeactivatedEvent = "UIManager:AlertDeactivated";
  static constexpr const char* AlertTemplate = "ui/alerts/alert";
  static constexpr int kAlertSortOrder = 1000;  // above every canvas

  Platform::Handle<Platform::Node> container;  // empty: the manager's own node
  Platform::Handle<Platform::Node> flashGO;
  Platform::Handle<Platform::Label> flashLabel;
  Platform::Handle<Platform::Node> questProgressGO;

  static constexpr auto Fields() {
    using T = UIManager;
    return std::tuple{Field{"container", &T::container}, Field{"flashGO", &T::flashGO},
                      Field{"flashLabel", &T::flashLabel}, Field{"questProgressGO", &T::questProgressGO}};
  }

  static UIManager* Instance() { return instance.Get(); }
  // Whether a tutorial holds the back key; the tutorial sets it when it starts.
  static std::function<bool()> IsTutorialActive;

  // ---- tracked spawns
  template <class T>
  T& SpawnPopup(std::string_view name, bool replaceAnyExisting = false) {
    return Track(SceneObjectUtils::SpawnPrefab<T>(name, &Container()),
                 replaceAnyExisting ? Placing::Replace : Placing::Append);
  }
  template <class T>
  T& SpawnPopup(const Platform::Template& source, bool replaceAnyExisting = false) {
    return Track(SceneObjectUtils::SpawnPrefabAs<T>(source, &Container()),
                 replaceAnyExisting ? Placing::Replace : Placing::Append);
  }
  template <class T>
  T& SpawnUIScreen(std::string_view name, bool keepCurrent = false) {
    if (!keepCurrent) CloseCurrentScreen();
    T& screen = SceneObjectUtils::SpawnPrefab<T>(name, &Container());
    currentScreen = Platform::HandleOf(static_cast<UIScreen*>(&screen));
    return Track(screen, Placing::Replace);
  }
  template <class T>
  T& SpawnOverlay(std::string_view name) {
    return Track(SceneObjectUtils::SpawnPrefab<T>(name, &Container()), Placing::Append);
  }
  template <class T>
  T& SpawnOverlay(const Platform::Template& source) {
    return Track(SceneObjectUtils::SpawnPrefabAs<T>(source, &Container()), Placing::Append);
  }
  // As SpawnPopup, the template coming from the content bundles by asset name; throws AssetError when the
  // bundles do not hold it.
  template <class T>
  T& SpawnPopupFromBundle(const std::string& assetName, bool replaceAnyExisting = false) {
    Platform::Node& node = SpawnFromBundle(assetName);
    T* popup = node.Find<T>();
    if (!popup) throw NullReferenceError("The asset " + assetName + " has no component of the kind asked for.");
    return Track(*popup, replaceAnyExisting ? Placing::Replace : Placing::Append);
  }
  // Closes the current screen now, loads the template over later frames, and on arrival does what
  // SpawnUIScreen does after its spawn, then calls back. A missing template never calls back.
  template <class T>
  void SpawnUIScreenAsync(std::string name, bool keepCurrent, std::function<void(T&)> callback = {}) {
    if (!keepCurrent) CloseCurrentScreen();
    auto self = Platform::HandleOf(this);
    SceneObjectUtils::SpawnPrefabAsync<T>(std::move(name), &Container(), {}, [self, callback](T& screen) {
      if (!self) return;
      self->currentScreen = Platform::HandleOf(static_cast<UIScreen*>(&screen));
      self->Track(screen, Placing::Replace);
      if (callback) callback(screen);
    });
  }
  // Under the container only: not listed, no event.
  template <class T>
  T& SpawnPrefab(std::string_view name) {
    return SceneObjectUtils::SpawnPrefab<T>(name, &Container());
  }

  // ---- alerts
  // Both answer false when another alert is open: this one is then dropped with its actions.
  bool ShowAlert(const std::string& title, const std::string& message, bool overrideCanvas = false);
  bool ShowAlert(const std::string& title, const std::string& message, const std::string& okTitle,
                 BaseAlert::Action okAction, const std::string& cancelTitle, BaseAlert::Action cancelAction,
                 bool overrideCanvas = false);
  // Runs `action` in the first frame in which no alert is open, after those queued before it. For a caller whose
  // alert was dropped and who must still learn that its choice will not be offered.
  void AfterAlert(std::function<void()> action);
  void DismissAlert();
  void ShowUnrecoverableAlert(const std::string& title, const std::string& message);
  // The purchase confirmation with the gem price on its OK button ("ui/alerts/gem_alert"); nothing while
  // another alert is up. Without a cancel action the cancel button goes.
  void ShowGemAlert(const std::string& title, const std::string& message, int gemCost, BaseAlert::Action okAction,
                    BaseAlert::Action cancelAction);
  BaseAlert* CurrentAlert() const { return currentAlert.Get(); }

  // ---- the list
  void Remove(ICloseableUI* ui);
  void DismissAll();
  template <class T>
  bool IsUIOpen() const {
    for (const auto& ui : currentUIs)
      if (dynamic_cast<const T*>(ui.Get())) return true;
    return false;
  }
  bool ShouldHideCurrencyMeter() const;
  bool ShouldHidePlayerInfo() const;
  void AddUI(UIPopup& popup);
  void AddOrReplaceCurrentUI(UIPopup& popup);
  void DespawnUI(Platform::Node& node) { node.Destroy(); }
  // The live entries, bottom first.
  std::vector<ICloseableUI*> OpenUIs() const;
  UIScreen* CurrentScreen() const { return currentScreen.Get(); }

  // ---- shared services
  void ToggleLoadingWidget(bool isActive);
  void ShowFlashText(const std::string& text);

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void RunAfterAlert();

 private:
  enum class Placing { Append, Replace };
  template <class T>
  T& Track(T& ui, Placing placing) {
    PrepareSpawned(ui.GetNode());
    auto handle = Platform::HandleOf(&ui).template As<ICloseableUI>();
    if (placing == Placing::Replace) {
      if (auto* popup = dynamic_cast<UIPopup*>(&ui))
        AddOrReplaceCurrentUI(*popup);
      else
        currentUIs.push_back(handle);
    } else {
      currentUIs.push_back(handle);
    }
    SendOpened(ui);
    return ui;
  }
  Platform::Node& Container();
  Platform::Node& SpawnFromBundle(const std::string& assetName);
  void CloseCurrentScreen();
  void PrepareSpawned(Platform::Node& node);
  void SendOpened(Platform::Component& ui);
  void SendClosed(ICloseableUI* ui);
  ICloseableUI* Top() const;

  static inline Platform::Handle<UIManager> instance;
  std::vector<Platform::Handle<ICloseableUI>> currentUIs;
  Platform::Handle<UIScreen> currentScreen;
  Platform::Handle<BaseAlert> currentAlert;
  std::deque<std::function<void()>> afterAlert;  // oldest first
  Platform::Handle<Platform::Animator> flashAnimator;
  // Where the last shown loading widget went, so that its hide reaches it even if another UI came on top.
  Platform::Handle<ICloseableUI> loadingWidgetOwner;
};

}  // namespace Orrindel::Client
