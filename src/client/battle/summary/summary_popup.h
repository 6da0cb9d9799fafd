// The end-of-battle screen: "victory" or "defeat", the trophy count, in arena battles the prize chest's
// progress, the arena's reward and gold, a completed campaign quest's rewards, and an emote tray. It applies
// the battle's trophies and gold to the player. Its promise resolves when the player closes it, and the
// battle controller then returns to the town; a close because another place is being entered resolves
// nothing, so no second join starts. Spawned as an overlay from "ui/dungeons/summary_popup".
#pragma once

#include <any>
#include <optional>
#include <string_view>
#include <tuple>

#include "base/promise.h"
#include "client/battle/summary/summary_records.h"
#include "client/framework/ui/ui_overlay.h"
#include "platform/animation/animator.h"
#include "platform/assets/template.h"
#include "platform/assets/template_fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Client {

class PVPRewardProgressWidget;

class SummaryPopup : public UIOverlay {
 public:
  static constexpr const char* TemplateName = "ui/dungeons/summary_popup";
  static constexpr const char* RankWidgetTemplate = "ui/pvp/pvp_rank_widget";
  static constexpr const char* RewardProgressTemplate = "ui/pvp/pvp_reward_progress_widget";

  Platform::Handle<Platform::Animator> animator;  // triggers "victory" and "defeat"
  Platform::Handle<Platform::Node> closeButton;
  Platform::Handle<Platform::Node> emoteAnchor;
  std::shared_ptr<const Platform::Template> emoteTrayPrefab;
  Platform::Handle<Platform::Node> battleRewardGO;
  Platform::Handle<Platform::Image> battleRewardIcon;
  Platform::Handle<Platform::Label> battleRewardLabel;
  Platform::Handle<Platform::Node> questRewardGO;
  Platform::Handle<Platform::Image> questRewardIcon;
  Platform::Handle<Platform::Label> questRewardLabel;
  Platform::Handle<Platform::Node> victoryGoldGO;
  Platform::Handle<Platform::Label> victoryGoldLabel;
  // The panel behind the trophies and rewards: hidden until one of them shows, so that a battle that brings none
  // shows no empty board.
  Platform::Handle<Platform::Node> panel;

  static constexpr auto Fields() {
    using T = SummaryPopup;
    return std::tuple{Field{"animator", &T::animator},
                      Field{"closeButton", &T::closeButton},
                      Field{"emoteAnchor", &T::emoteAnchor},
                      Field{"emoteTrayPrefab", &T::emoteTrayPrefab},
                      Field{"battleRewardGO", &T::battleRewardGO},
                      Field{"battleRewardIcon", &T::battleRewardIcon},
                      Field{"battleRewardLabel", &T::battleRewardLabel},
                      Field{"questRewardGO", &T::questRewardGO},
                      Field{"questRewardIcon", &T::questRewardIcon},
                      Field{"questRewardLabel", &T::questRewardLabel},
                      Field{"victoryGoldGO", &T::victoryGoldGO},
                      Field{"victoryGoldLabel", &T::victoryGoldLabel},
                      Field{"panel", &T::panel}};
  }

  // An encounter: won when the attacking side, which every player joins, won.
  Promise<> InitPVE(const SummaryResult& result);
  // An arena battle: won when the player's own side won.
  Promise<> InitPVP(const SummaryResult& result, int playerFaction);

  void Close() override;
  bool IsComplete() const { return closeButton && closeButton->ActiveSelf(); }
  Platform::Node* EmoteTray() const { return emoteTray.Get(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Present(bool won);
  void SetupEmotes(bool won);
  void ShowRanking();
  void ShowQuestRewards(const std::function<void()>& onComplete);
  void ShowClose();
  void ShowPanel();
  void FitPanel();
  Platform::Routine ArenaChain();
  void OnJoinDungeon(std::string_view name, Object* sender, const std::any& data);

  Platform::Handle<Platform::Node> emoteTray;
  SummaryResult result;
  Platform::Handle<PVPRewardProgressWidget> rewardWidget;
  Promise<> promise;
  bool questRewardsHandled = false;  // the quest's loot went to the reveal, or was granted
  bool closingForJoin = false;
  // The template's layout of the panel and the close control, which fits every row; the panel is cut short
  // below the last row that shows.
  struct Layout {
    double PanelCentre = 0, PanelHeight = 0, CloseTop = 0;
  };
  std::optional<Layout> fullLayout;
};

}  // namespace Orrindel::Client
