// The town's heads-up display and the town controller's world UI: the player's name, level, experience and
// trophies, the gold and gem counters, the social emote tray, the buttons that open the other screens, the
// notification bubbles over the buildings, the banners of a guild mate's battle or dungeon, the guild chat's
// pop-out and the layers for character overlays and building markers. The
// town controller spawns it from "ui/overworld/overworld_ui" once the environment has loaded and destroys it
// when the town is left. Its two canvases are "shown" (sorted above the screens) or "hidden" (left under them).
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/fields.h"
#include "client/arena/battle_manager.h"
#include "client/battle/emote_tray.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/world_ui.h"
#include "client/framework/widgets/animated_fill_bar.h"
#include "client/framework/widgets/notification_dot.h"
#include "client/framework/widgets/pulsing_number.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

class GuildMemberDungeonEntry;
class TownHallBuilding;

class OverworldUI : public Platform::Component, public IWorldUI {
 public:
  Platform::Handle<Client::CharacterUILayer> characterUILayer;
  Platform::Handle<Platform::Node> buildingUILayer;
  Platform::Handle<Platform::Label> playerName;
  Platform::Handle<PulsingNumber> playerLevel, playerTrophies;
  Platform::Handle<Platform::Animator> playerAnimator;
  Platform::Handle<AnimatedFillBar> experienceMeter;
  Platform::Handle<PulsingNumber> goldCount, gemCount;
  Platform::Handle<Platform::Node> emoteAnchor;
  std::shared_ptr<const Platform::Template> emoteTrayPrefab;
  Platform::Handle<Platform::Button> iapScreenButton;
  Platform::Handle<Platform::Canvas> resourcesCanvas, playerInfoCanvas;
  Platform::Handle<Platform::Node> messagesButtonGO;
  Platform::Handle<NotificationDot> messagesNotificationDot;
  Platform::Handle<Platform::UiRect> topBar;
  std::shared_ptr<const Platform::Template> activeBattleEntryPrefab, dungeonNotifPrefab;
  Platform::Handle<Platform::Node> activeBattlesContainer;    // where the battle and guild-dungeon banners go
  Platform::Handle<Platform::Animator> battleButtonAnimator;  // authored motion; the HUD does not drive it

  static constexpr auto Fields() {
    using T = OverworldUI;
    return std::tuple{Field{"characterUILayer", &T::characterUILayer},
                      Field{"buildingUILayer", &T::buildingUILayer},
                      Field{"playerName", &T::playerName},
                      Field{"playerLevel", &T::playerLevel},
                      Field{"playerTrophies", &T::playerTrophies},
                      Field{"playerAnimator", &T::playerAnimator},
                      Field{"experienceMeter", &T::experienceMeter},
                      Field{"goldCount", &T::goldCount},
                      Field{"gemCount", &T::gemCount},
                      Field{"emoteAnchor", &T::emoteAnchor},
                      Field{"emoteTrayPrefab", &T::emoteTrayPrefab},
                      Field{"iapScreenButton", &T::iapScreenButton},
                      Field{"resourcesCanvas", &T::resourcesCanvas},
                      Field{"playerInfoCanvas", &T::playerInfoCanvas},
                      Field{"messagesButtonGO", &T::messagesButtonGO},
                      Field{"messagesNotificationDot", &T::messagesNotificationDot},
                      Field{"topBar", &T::topBar},
                      Field{"activeBattleEntryPrefab", &T::activeBattleEntryPrefab},
                      Field{"dungeonNotifPrefab", &T::dungeonNotifPrefab},
                      Field{"activeBattlesContainer", &T::activeBattlesContainer},
                      Field{"battleButtonAnimator", &T::battleButtonAnimator}};
  }

  static constexpr const char* ChatPopoutTemplate = "ui/chat/chat_popout";

  // The HUD enabled last, or null.
  static OverworldUI* Current();
  // Kept for the chat pop-out: while set, the canvas stays as forced whatever the open screens ask.
  static void ForceHideResources(bool hide);
  static void ForceHidePlayerInfo(bool hide);

  // ---- the world UI
  Client::CharacterUILayer* CharacterUILayer() override { return characterUILayer.Get(); }
  Platform::Node* BuildingUILayer() override { return buildingUILayer.Get(); }
  const std::map<std::string, Platform::Handle<TownHallBuilding>>& Buildings() const override { return buildings; }
  // Throws for a second building with the same reference id.
  void AddBuilding(TownHallBuilding& building);
  void Init(const std::shared_ptr<Common::Dungeon>& dungeon) override;
  void SetPlayer(const std::shared_ptr<PlayerAI>& ai) override;
  void HideControls() override {}
  void Destroy() override;

  // ---- the buttons
  void ShowInventory();
  void ShowSkills();
  void ShowVendors();
  void ShowIAPStore();
  void ShowGoldVendor();
  void ShowOptions();
  void ShowMessagingUI();
  void ShowPVPHubPopup();
  void ShowPlayerInspect();
  void ShowPlayerCustomization();
  void ShowPVPLeaderboard();
  void ShowBattleLog();

  EmoteTray* GetEmoteTray() const { return emoteTray.Get(); }
  // Shown means sorted above the screens.
  bool ResourcesShown() const;
  bool PlayerInfoShown() const;
  void SetNotificationBubbles();
  // Every banner again from the managers' lists; nothing calls it yet.
  void PopulateGuildNotifications();

 protected:
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void RefreshPanels(const std::string* changedProperty);
  void OnPropertyChanged(std::string_view name, Object* sender, const std::any& data);
  void OnBubblesChanged(std::string_view name, Object* sender, const std::any& data);
  void OnPlayerCharacterSet(std::string_view name, Object* sender, const std::any& data);
  void OnOpenUIsChanged(std::string_view name, Object* sender, const std::any& data);
  static void Show(const Platform::Handle<Platform::Canvas>& canvas, bool shown);
  static void ShowResources(const Platform::Handle<Platform::Canvas>& canvas, bool shown);
  // Draws the canvas's panel and lets it be tapped, or neither, through the group on its node.
  static void SetDrawn(const Platform::Handle<Platform::Canvas>& canvas, bool drawn);
  // ---- the banners
  void ListenToManagers(bool listen);
  void OnBattleStarted(const BattleManager::BattleEntry& entry);
  void OnGuildDungeonJoined(const std::shared_ptr<GuildMemberDungeonEntry>& entry);
  void AddBattleBanner(const BattleManager::BattleEntry& entry);
  void AddDungeonBanner(const std::shared_ptr<GuildMemberDungeonEntry>& entry);

  std::map<std::string, Platform::Handle<TownHallBuilding>> buildings;
  Platform::Handle<EmoteTray> emoteTray;
};

}  // namespace Orrindel::Client
