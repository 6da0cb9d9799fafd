// The developer's player tweaker: the hero's level and trophies in two fields, and the quest resets. A quest
// reset asks the server for fresh quests of one kind and restarts the quest tracker on them. Spawned plainly
// under the UI container by the options screen; it removes itself outside development builds.
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "common/data/quest_definition.h"
#include "platform/assets/template_fields.h"
#include "platform/scene/component.h"
#include "platform/ui/text/text_field.h"

namespace Orrindel::Client {

class PlayerTweaker : public Platform::Component {
 public:
  static constexpr const char* Template = "ui/debug/player_tweaker";

  Platform::Handle<Platform::TextField> levelInputField, rankInputField;
  static constexpr auto Fields() {
    using T = PlayerTweaker;
    return std::tuple{Field{"levelInputField", &T::levelInputField}, Field{"rankInputField", &T::rankInputField}};
  }

  // ---- bound to the controls
  void SetLevel();
  void SetRank();
  void ResetCampaignQuests() { ResetQuests(Common::QuestType::Campaign); }
  void ResetMainQuest() { ResetQuests(Common::QuestType::Main); }
  void ResetDailyQuests() { ResetQuests(Common::QuestType::Daily); }
  void ResetPlayer() {}  // what a reset of the player should do is not settled
  void Close() { GetNode().Destroy(); }

  // The string forms read the text as a whole number and do no more; other text is ignored (nothing).
  std::optional<int> SetLevel(const std::string& text);
  std::optional<int> SetRank(const std::string& text);

 protected:
  void OnFirstFrame() override;

 private:
  void ResetQuests(Common::QuestType type);
};

}  // namespace Orrindel::Client
