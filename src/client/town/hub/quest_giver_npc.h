// The townsperson who hands out quests: emotes while a quest is new or a reward waits, and opens the quests
// screen when tapped outside the tutorial. The blacksmith stands beside it, shown once crafting is unlocked,
// and does nothing when tapped.
#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "client/battle/world_targets.h"
#include "client/town/hub/town_npc.h"

namespace Orrindel::Client {

class QuestGiverNPC : public TownNPC, public IClickableCharacterView {
 public:
  static constexpr const char* QuestsTemplate = "ui/quests/quests_ui";
  static constexpr std::string_view QuestsClosedEvent = "QuestsUI:ClosedEvent";
  static constexpr std::string_view QuestsUpdatedEvent = "quests_updated";

  std::string onClickAudioClip;  // a sound id; empty: silent

  static constexpr auto Fields() {
    return std::tuple_cat(TownNPC::Fields(), std::tuple{Field{"onClickAudioClip", &QuestGiverNPC::onClickAudioClip}});
  }

  void Init(WorldController& worldController) override;
  void HandleClick() override;
  // "npc_quest_new" while a quest is new, else "npc_quest_reward" while one can be claimed, else nothing.
  void UpdateState();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnQuestsChanged(std::string_view name, Object* sender, const std::any& data);
};

class BlacksmithNPC : public TownNPC, public IClickableCharacterView {
 public:
  static constexpr const char* CraftingFeature = "feature_crafting";

  std::shared_ptr<const Platform::Template> menuPrefab;  // authored, not opened yet

  static constexpr auto Fields() {
    return std::tuple_cat(TownNPC::Fields(), std::tuple{Field{"menuPrefab", &BlacksmithNPC::menuPrefab}});
  }

  bool IsAvailable() const override;
  void HandleClick() override {}
};

}  // namespace Orrindel::Client
