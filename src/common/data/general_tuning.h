// The game's global constants: combat timings and distances, threat numbers, skill slots, guild and map
// prices, a few dialog texts, prize and victory limits and the default animation set. Row 0 of the sheet
// "General Tuning", reached as Tuning::Current()->General(). Readers read it on every use, so a newly
// installed document takes effect at the next read. Times are in seconds, distances in world units.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/fields.h"
#include "common/data/guild_create_resource.h"
#include "common/foundation/range.h"

namespace Orrindel::Common {

class CharacterDefinition;
class StatusEffectDefinition;
class AnimationSet;

class GeneralTuning {
 public:
  double AutoPlayCooldown = 0;  // wait before the AI plays a hero on its own
  double RespawnTime = 0;
  double RespawnCooldownReduction = 0;  // taken off every skill cooldown at a respawn
  double ThreatExpireTime = 0;          // lifetime of a threat entry below Highest
  double TauntExpireTime = 0;           // lifetime of a taunt (Highest)
  double ThreatLockMultiplier = 0;      // lock time = lifetime x this
  double PlayerFootprint = 0;           // standing radius of a character without a definition
  double CharacterMinimumFootprint = 0;
  double CharacterFlipDeadzone = 0;
  double OutOfCombatMoveSpeed = 0;  // divided by 100 when used
  double ReverseDamagePercentage = 0;
  double ArmorReductionFactor = 0;
  double BlindMissChance = 0;  // against a draw in [0, 1)
  double PetTetherRange = 0;
  double EngageRange = 0;  // 0 or less turns the automatic target search of heroes off
  bool EngageThreat = false;
  double RangedWeaponRange = 0;
  double ReviveHealthPercentage = 0;
  Range<double> AISkillFrequency;  // pause before an AI hero's next skill, min inclusive, max exclusive
  double GlobalSkillCooldown = 0;
  int ActiveSkillSlots = 0;   // numbered 0 to this - 1
  int PassiveSkillSlots = 0;  // numbered after the active ones
  int GuildResourceDonationInterval = 0;
  int GuildMaxMembers = 0;
  std::vector<GuildCreateResource> CreateGuildResources;
  int CreateGuildGemCost = 0;
  int ScoutMapGemCost = 0;
  int SkillRespecCost = 0;
  int RateDialogLevel = 0;
  std::string RateDialogTitle;
  std::string RateDialogMessage;
  std::string RateDialogRateButtonText;
  std::string RateDialogLaterButtonText;
  std::string RateDialogNeverButtonText;
  int GuildChangeLevel = 0;
  std::string GuildChangeMessage;
  std::string JoinGuildPushNotificationsMessage;
  std::string RequestInvitePushNotificationsMessage;
  std::string TimedRewardsPushNotificationsMessage;
  std::string FacebookAppInviteUrl;
  std::string FacebookAppInviteImageUrl;
  int PrizeChestRoundRequirement = 0;  // arena wins at which the prize becomes claimable
  int VictoryGoldLimit = 0;
  std::optional<std::string> DefenderBuffId;  // in "Status Effects"
  int QuestSlots = 0;
  int QuestRefreshCost = 0;
  std::string News;
  std::optional<std::string> DefaultAnimationSetId;  // in "Animation Sets"

  // The shapes of a polymorphed character, from "Ally Definitions", ids not there skipped. Built on the first
  // call and kept: later calls return the same list, even after the ids or the document change.
  const std::vector<std::shared_ptr<CharacterDefinition>>& PolymorphDefinitions() const;
  const std::optional<std::vector<std::string>>& PolymorphIds() const { return polymorphIds; }
  void SetPolymorphIds(std::optional<std::vector<std::string>> ids) { polymorphIds = std::move(ids); }
  // Null without an id; else the throwing lookup in "Status Effects".
  std::shared_ptr<StatusEffectDefinition> DefenderBuff() const;
  // Null without an id or for an id not in "Animation Sets".
  std::shared_ptr<AnimationSet> DefaultAnimations() const;

  static constexpr auto Fields() {
    using T = GeneralTuning;
    return std::tuple{Field{"AutoPlayCooldown", &T::AutoPlayCooldown},
                      Field{"RespawnTime", &T::RespawnTime},
                      Field{"RespawnCooldownReduction", &T::RespawnCooldownReduction},
                      Field{"ThreatExpireTime", &T::ThreatExpireTime},
                      Field{"TauntExpireTime", &T::TauntExpireTime},
                      Field{"ThreatLockMultiplier", &T::ThreatLockMultiplier},
                      Field{"PlayerFootprint", &T::PlayerFootprint},
                      Field{"CharacterMinimumFootprint", &T::CharacterMinimumFootprint},
                      Field{"CharacterFlipDeadzone", &T::CharacterFlipDeadzone},
                      Field{"OutOfCombatMoveSpeed", &T::OutOfCombatMoveSpeed},
                      Field{"ReverseDamagePercentage", &T::ReverseDamagePercentage},
                      Field{"ArmorReductionFactor", &T::ArmorReductionFactor},
                      Field{"BlindMissChance", &T::BlindMissChance},
                      Field{"PetTetherRange", &T::PetTetherRange},
                      Field{"EngageRange", &T::EngageRange},
                      Field{"EngageThreat", &T::EngageThreat},
                      Field{"RangedWeaponRange", &T::RangedWeaponRange},
                      Field{"ReviveHealthPercentage", &T::ReviveHealthPercentage},
                      Field{"AISkillFrequency", &T::AISkillFrequency},
                      Field{"GlobalSkillCooldown", &T::GlobalSkillCooldown},
                      Field{"ActiveSkillSlots", &T::ActiveSkillSlots},
                      Field{"PassiveSkillSlots", &T::PassiveSkillSlots},
                      Field{"GuildResourceDonationInterval", &T::GuildResourceDonationInterval},
                      Field{"GuildMaxMembers", &T::GuildMaxMembers},
                      Field{"CreateGuildResources", &T::CreateGuildResources},
                      Field{"CreateGuildGemCost", &T::CreateGuildGemCost},
                      Field{"ScoutMapGemCost", &T::ScoutMapGemCost},
                      Field{"SkillRespecCost", &T::SkillRespecCost},
                      Field{"RateDialogLevel", &T::RateDialogLevel},
                      Field{"RateDialogTitle", &T::RateDialogTitle},
                      Field{"RateDialogMessage", &T::RateDialogMessage},
                      Field{"RateDialogRateButtonText", &T::RateDialogRateButtonText},
                      Field{"RateDialogLaterButtonText", &T::RateDialogLaterButtonText},
                      Field{"RateDialogNeverButtonText", &T::RateDialogNeverButtonText},
                      Field{"GuildChangeLevel", &T::GuildChangeLevel},
                      Field{"GuildChangeMessage", &T::GuildChangeMessage},
                      Field{"JoinGuildPushNotificationsMessage", &T::JoinGuildPushNotificationsMessage},
                      Field{"RequestInvitePushNotificationsMessage", &T::RequestInvitePushNotificationsMessage},
                      Field{"TimedRewardsPushNotificationsMessage", &T::TimedRewardsPushNotificationsMessage},
                      Field{"FacebookAppInviteUrl", &T::FacebookAppInviteUrl},
                      Field{"FacebookAppInviteImageUrl", &T::FacebookAppInviteImageUrl},
                      Field{"PrizeChestRoundRequirement", &T::PrizeChestRoundRequirement},
                      Field{"VictoryGoldLimit", &T::VictoryGoldLimit},
                      Field{"PolymorphDefinitions", &T::polymorphIds},
                      Field{"DefenderBuff", &T::DefenderBuffId},
                      Field{"randomQuestSlots", &T::QuestSlots},
                      Field{"QuestRefreshCost", &T::QuestRefreshCost},
                      Field{"News", &T::News},
                      Field{"DefaultAnimations", &T::DefaultAnimationSetId}};
  }

 private:
  std::optional<std::vector<std::string>> polymorphIds;
  mutable std::optional<std::vector<std::shared_ptr<CharacterDefinition>>> polymorphs;
};

}  // namespace Orrindel::Common
