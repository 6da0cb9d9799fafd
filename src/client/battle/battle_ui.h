// The heads-up display of a battle room and the battle controller's world UI: the skill buttons of the local
// player's active skills with cooldown, lock and usable state, the combat emote tray, the names and levels of
// both sides, the round counters and team-respawn timers of arena battles, the pre-battle countdown, and the
// battle-menu button of development builds. The battle controller spawns it from "ui/battle/battle_ui" once
// the room's initial load has resolved. The player1 fields always show the Attacker side, player2 the Defender.
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "base/date_time.h"
#include "base/fields.h"
#include "client/battle/emote_tray.h"
#include "client/battle/overlays/character_ui_layer.h"
#include "client/battle/skill_button.h"
#include "client/battle/world_ui.h"
#include "common/simulation/character_enums.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Common {
class Character;
}

namespace Orrindel::Client {

// The development battle menu's view of the two sides.
class IDungeonInfoUI {
 public:
  virtual ~IDungeonInfoUI() = default;
  virtual void Init(const std::shared_ptr<Common::Dungeon>& dungeon, const std::shared_ptr<Common::Character>& attacker,
                    const std::shared_ptr<Common::Character>& defender) = 0;
};

class BattleUI : public Platform::Component, public IWorldUI, public ISkillButtonHandler {
 public:
  static constexpr const char* RoundVictoryEvent = "pvp.round_victory";
  static constexpr const char* PrizeRewardProgressStartedEvent = "PrizeRewardProgressStarted";
  static constexpr double WaveBannerSeconds = 2.0;

  Platform::Handle<Client::CharacterUILayer> characterUILayer;
  Platform::Handle<Platform::Label> player1Name, player1Level, player2Name, player2Level;
  Platform::Handle<Platform::Node> infoButton;
  Platform::Handle<Platform::Node> combatControls;
  std::vector<Platform::Handle<Platform::Node>> skillContainers;
  Platform::Handle<Platform::Node> emoteAnchor;
  std::shared_ptr<const Platform::Template> emoteTrayPrefab;
  std::shared_ptr<const Platform::Template> skillButtonPrefab;
  std::vector<Platform::Handle<Platform::Node>> player1RoundCounters, player2RoundCounters;
  Platform::Handle<Platform::Node> player1RespawnTimer, player2RespawnTimer;
  Platform::Handle<Platform::Image> player1RespawnTimerFill, player2RespawnTimerFill;
  Platform::Handle<Platform::Animator> roundContainerAnimator;
  Platform::Handle<Platform::Node> pvpContainerGO;
  Platform::Handle<Platform::Node> bossContainerGO;
  Platform::Handle<Platform::UiRect> container;
  Platform::Handle<Platform::Image> tapBlocker;
  Platform::Handle<Platform::Animator> countdownAnimator;
  // Shown when the end of the battle could not be reported, so the player can still leave.
  Platform::Handle<Platform::Node> returnToTownButton;
  // The banner that announces an encounter's waves: each one as it starts, and each one cleared.
  Platform::Handle<Platform::Node> waveBanner;
  Platform::Handle<Platform::Label> waveBannerLabel;

  static constexpr auto Fields() {
    using T = BattleUI;
    return std::tuple{Field{"characterUILayer", &T::characterUILayer},
                      Field{"player1Name", &T::player1Name},
                      Field{"player1Level", &T::player1Level},
                      Field{"player2Name", &T::player2Name},
                      Field{"player2Level", &T::player2Level},
                      Field{"infoButton", &T::infoButton},
                      Field{"combatControls", &T::combatControls},
                      Field{"skillContainers", &T::skillContainers},
                      Field{"emoteAnchor", &T::emoteAnchor},
                      Field{"emoteTrayPrefab", &T::emoteTrayPrefab},
                      Field{"skillButtonPrefab", &T::skillButtonPrefab},
                      Field{"player1RoundCounters", &T::player1RoundCounters},
                      Field{"player2RoundCounters", &T::player2RoundCounters},
                      Field{"player1RespawnTimer", &T::player1RespawnTimer},
                      Field{"player2RespawnTimer", &T::player2RespawnTimer},
                      Field{"player1RespawnTimerFill", &T::player1RespawnTimerFill},
                      Field{"player2RespawnTimerFill", &T::player2RespawnTimerFill},
                      Field{"roundContainerAnimator", &T::roundContainerAnimator},
                      Field{"pvpContainerGO", &T::pvpContainerGO},
                      Field{"bossContainerGO", &T::bossContainerGO},
                      Field{"container", &T::container},
                      Field{"tapBlocker", &T::tapBlocker},
                      Field{"countdownAnimator", &T::countdownAnimator},
                      Field{"returnToTownButton", &T::returnToTownButton},
                      Field{"waveBanner", &T::waveBanner},
                      Field{"waveBannerLabel", &T::waveBannerLabel}};
  }

  // ---- the world UI
  Client::CharacterUILayer* CharacterUILayer() override;
  Platform::Node* BuildingUILayer() override { return nullptr; }
  const std::map<std::string, Platform::Handle<TownHallBuilding>>& Buildings() const override { return buildings; }
  void Init(const std::shared_ptr<Common::Dungeon>& dungeon) override;
  void SetPlayer(const std::shared_ptr<PlayerAI>& ai) override;
  void HideControls() override;
  void Destroy() override;

  void OnSkillButtonPressed(const std::shared_ptr<Common::SkillDefinition>& skill) override;
  void OnInfoButton();
  void OnReturnToTown();
  void ShowReturnToTown();

  const std::vector<Platform::Handle<SkillButton>>& SkillButtons() const { return skillButtons; }
  EmoteTray* GetEmoteTray() const { return emoteTray.Get(); }
  int Player1WinCount() const { return player1WinCount; }
  int Player2WinCount() const { return player2WinCount; }
  bool PlayedCountdown() const { return playedCountdown; }
  // The fill of the skill button's cooldown: 0 without a record or duration, else kept within 0 and 1.
  static float CooldownFill(double remainingTime, double duration);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  void CreateSkillButtons();
  void RefreshSkillButtons();
  void OnWaveCleared(Common::CharacterFaction winner);
  void OnWaveStarted(int wave);
  void ShowWaveBanner(std::string text);
  void OnPreBattleAction(const std::optional<std::string>& message);
  void OnTeamRespawnStarted(Common::CharacterFaction faction, DateTime completesAt);
  void OnBattleReady();
  void WriteSide(bool attackerSide, const std::string& nameMarkup, int level);
  void Unsubscribe();

  std::map<std::string, Platform::Handle<TownHallBuilding>> buildings;
  std::vector<Platform::Handle<SkillButton>> skillButtons;
  std::shared_ptr<PlayerAI> playerAI;
  Platform::Handle<EmoteTray> emoteTray;
  std::shared_ptr<Common::Dungeon> dungeon;
  int player1WinCount = 0;
  int player2WinCount = 0;
  bool playedCountdown = false;
  int waveBannerShown = 0;  // counts the banner's texts, so that only the latest one hides it
};

}  // namespace Orrindel::Client
