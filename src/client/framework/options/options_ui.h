// The town's options popup: music and sound volumes, low-power mode, the credits, the social network's friends,
// the account recovery (shown when the signed-in game-services user's account lives on another device) and, in
// development builds, the developer's entries. CreditsPopup shows the credits and the version. Both are opened
// from templates through the UI manager, which owns them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client/framework/ui/ui_popup.h"
#include "client/net/session_records.h"
#include "platform/assets/template.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text/label.h"
#include "platform/ui/toggle.h"

namespace Orrindel::Client {

class OptionsUI : public UIPopup {
 public:
  static constexpr const char* Template = "ui/options/options_ui";
  static constexpr const char* CreditsTemplate = "ui/options/credits_popup";
  static constexpr const char* ConnectedText = "VIEW FRIENDS";
  static constexpr const char* DisconnectedText = "DISCONNECTED";

  Platform::Handle<Platform::Slider> musicSlider, soundSlider;
  Platform::Handle<Platform::Toggle> lowPowerModeToggle;
  Platform::Handle<Platform::Node> recoverAccountButtonGO, debugPanel;
  std::shared_ptr<const Platform::Template> networkStatusOverlayPrefab;
  Platform::Handle<Platform::Image> fbButtonImage;
  std::shared_ptr<const Platform::Sprite> fbConnectedButtonSprite, fbDisconnectedButtonSprite;
  Platform::Handle<Platform::Label> fbButtonLabel;
  static constexpr auto Fields() {
    using T = OptionsUI;
    return std::tuple_cat(
        UIPopup::Fields(),
        std::tuple{Field{"musicSlider", &T::musicSlider}, Field{"soundSlider", &T::soundSlider},
                   Field{"lowPowerModeToggle", &T::lowPowerModeToggle},
                   Field{"recoverAccountButtonGO", &T::recoverAccountButtonGO}, Field{"debugPanel", &T::debugPanel},
                   Field{"networkStatusOverlayPrefab", &T::networkStatusOverlayPrefab},
                   Field{"fbButtonImage", &T::fbButtonImage},
                   Field{"fbConnectedButtonSprite", &T::fbConnectedButtonSprite},
                   Field{"fbDisconnectedButtonSprite", &T::fbDisconnectedButtonSprite},
                   Field{"fbButtonLabel", &T::fbButtonLabel}});
  }

  // ---- bound to the popup's controls
  void OnMusicSliderChanged();
  void OnSoundSliderChanged();
  // The toggle's change: reads its state.
  void OnLowPowerModeToggled();
  void ToggleLowPowerMode(bool isChecked);
  void ShowCreditsPopup();
  void ShowFacebookFriendsPopup();
  void UpdateFacebookButton();
  void ShowRecoverAccountPopup();

  // ---- the developer's entries: nothing outside a development build (but the player tweaker)
  void ShowEncounterMenu();
  void ShowDialogMenu();
  void ShowAnimationPreviewer();
  void ShowPlayerTweaker();
  void ShowNetworkOverlay();
  void ClearCache();

  const std::optional<LinkAccountsResponse>& LinkAccountsResult() const { return linkAccountsResponse; }

  // What the developer tools give; the tools set these. A menu entry is a label and what choosing it does.
  using MenuEntry = std::pair<std::string, std::function<void()>>;
  struct DeveloperTools {
    // Opens "ui/debug/debug_menu" with the entries; an entry's choice closes the menu before it runs.
    static inline std::function<void(std::vector<MenuEntry>)> OpenDebugMenu;
    static inline std::function<void()> OpenAnimationPreviewer;  // the overlay "ui/debug/animation_previewer"
    static inline std::function<void()> SpawnPlayerTweaker;      // "ui/debug/player_tweaker", untracked
  };
  // The dungeons the encounter menu lists, and the dialog sequences the dialog menu lists, in document order.
  static std::vector<std::string> EncounterMenuDungeons();
  static std::vector<std::string> DialogMenuSequences();

 protected:
  void OnFirstFrame() override;

 private:
  void CheckExistingAccount();
  std::optional<LinkAccountsResponse> linkAccountsResponse;
};

class CreditsPopup : public UIPopup {
 public:
  static constexpr const char* VersionText = "v1.0.2 (3.99)";
  Platform::Handle<Platform::Label> versionLabel;
  static constexpr auto Fields() {
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"versionLabel", &CreditsPopup::versionLabel}});
  }

 protected:
  void OnFirstFrame() override {
    if (versionLabel) versionLabel->SetText(VersionText);
  }
};

}  // namespace Orrindel::Client
