// The base of every popup and screen: a UI with a promise that resolves when it closes, an animated close
// (the animator's "close" state, at most a quarter second), and a loading widget in its own container. While
// enabled it listens for a new place being joined and then leaves quietly. Spawned through the UI manager.
#pragma once

#include <any>
#include <string_view>
#include <tuple>

#include "base/object.h"
#include "base/promise.h"
#include "client/framework/ui/closeable_ui.h"
#include "platform/animation/animator.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"

namespace Orrindel::Client {

class UIPopup : public Platform::Component, public ICloseableUI {
 public:
  static constexpr const char* JoinDungeonEvent = "realtime_dungeon_join_dungeon";
  static constexpr double MaxCloseSeconds = 0.25;

  Platform::Handle<Platform::Animator> animator;            // may be empty: closes at once
  Platform::Handle<Platform::Node> loadingWidgetContainer;  // empty: no loading widget
  // Pending while the popup is open; resolved once when it closes.
  ::Orrindel::Promise<void> Promise;

  static constexpr auto Fields() {
    using T = UIPopup;
    return std::tuple{Field{"animator", &T::animator}, Field{"loadingWidgetContainer", &T::loadingWidgetContainer}};
  }

  // Same object, or both alive, of one runtime class and with one node name: one template's copies.
  virtual bool Equals(const UIPopup* other) const;
  bool HideCurrencyMeters() const override { return true; }
  bool HidePlayerInfo() const override { return true; }
  // Subclasses add their own steps around the base close.
  void Close() override { CloseUI(); }
  void ToggleLoadingWidget(bool isActive) override;
  bool ShowsLoadingWidget() const { return static_cast<bool>(loadingWidgetGO); }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
  // Off the open-UI list, then the close itself.
  void CloseUI();
  // Resolves the promise and plays the close, then destroys the object; from then on its controls take no taps.
  void CloseInternal();

 private:
  void OnJoinDungeon(std::string_view name, Object* sender, const std::any& data);
  void StopTakingInput();
  Platform::Handle<Platform::Node> loadingWidgetGO;
};

}  // namespace Orrindel::Client
