/*
 * Fills the overlay from one trainer's data at the player's level, then turns a press of the
 * select button into a server request. Init keeps the skill class, and selectTrainer gets the
 * trainer from it again, so a press before Init sends nothing. Labels, containers and prefabs are
 * optional, and a missing one only drops its own part of the screen. The cards that Init spawns
 * report their clicks to OnSkillClicked, which passes the skill on to the ShowSkillInfo hook.
 */
#include "client/collection/trainers/trainer_selection_overlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "base/numbers.h"
#include "client/collection/cards/skill_card_view.h"
#include "client/collection/collection_links.h"
#include "client/framework/utils/engine_utils.h"
#include "client/framework/utils/scene_object_utils.h"
#include "client/net/server_request_manager.h"
#include "client/net/session_records.h"
#include "common/data/character_definition.h"
#include "common/data/skill_class.h"
#include "common/data/skill_definition.h"
#include "common/data/trainer_definition.h"
#include "common/data/tuning.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/skill_instance.h"
#include "platform/scene/node.h"
#include "platform/text/markup.h"

namespace Orrindel::Client {

namespace {

// The first matching modifier in list order wins; further modifiers of the same stat are not added
// to it. Nothing is returned when the stat is absent, which leaves its label as it was.
std::optional<double> FirstStat(const Common::CharacterDefinition& character, int level, Common::Stat stat) {
  for (const auto& modifier : character.StatsForLevel(level))
    if (modifier && modifier->Stat() == stat) return modifier->Value();
  return std::nullopt;
}

// "General" form with up to 15 significant digits: 12.5, 300.
std::string GeneralNumber(double value) { return fmt::format("{:.15g}", value); }

}  // namespace

const char* TrainerSelectionOverlay::SpeedRating(double speed, double slowest, double fastest) {
  // Every trainer alike (or one alone) leaves no range to place the speed in.
  if (!(fastest > slowest)) return SpeedRatings[2];
  // Stretches the range over indexes 0 to 4: with 2 as slowest and 6 as fastest, a speed of 5
  // gives 0.75, then 3, which is "Fast".
  float fraction = static_cast<float>((speed - slowest) / (fastest - slowest));
  int index = static_cast<int>(RoundHalfEven(static_cast<double>(fraction * 4.0f)));
  // The clamp keeps the index inside the array when the speed lies outside the range, as it can
  // for a trainer that the tuning does not list.
  return SpeedRatings[static_cast<size_t>(std::clamp(index, 0, 4))];
}

void TrainerSelectionOverlay::Init(std::shared_ptr<Common::SkillClass> newClass) {
  skillClass = std::move(newClass);
  auto player = CollectionLinks::Player();
  auto trainer = skillClass ? skillClass->Trainer() : nullptr;
  if (!player || !trainer) return;
  int level = player->Level();
  auto character = trainer->ForLevel(level);

  if (trainerName) trainerName->SetText(Platform::Markup::Escape(trainer->Name));
  if (trainerDescription) trainerDescription->SetText(Platform::Markup::Escape(trainer->Description));
  if (character && trainerPreview && CollectionLinks::ShowAllyPreview)
    CollectionLinks::ShowAllyPreview(*trainerPreview, character->Id);

  // Without a character for this level the name and description still show, and only the stats and
  // skills are left out.
  if (character) {
    if (auto damage = FirstStat(*character, level, Common::Stat::Damage); damage && attackLabel)
      attackLabel->SetText(GeneralNumber(*damage));
    if (auto health = FirstStat(*character, level, Common::Stat::Health); health && defenseLabel)
      defenseLabel->SetText(GeneralNumber(*health));
    // Starting inverted lets the first speed found set both ends. If none is found, fastest stays
    // below slowest and SpeedRating falls back to "Normal".
    double slowest = std::numeric_limits<double>::infinity(), fastest = -slowest;
    if (auto tuning = Common::Tuning::CurrentTuning(); tuning && tuning->TrainerDefinitions)
      for (const auto& [id, each] : *tuning->TrainerDefinitions) {
        auto eachCharacter = each ? each->ForLevel(level) : nullptr;
        // Speeds are taken at the player's level for every trainer, so that the rating compares
        // like with like.
        if (auto speed = eachCharacter ? FirstStat(*eachCharacter, level, Common::Stat::MoveSpeed) : std::nullopt) {
          slowest = std::min(slowest, *speed);
          fastest = std::max(fastest, *speed);
        }
      }
    if (auto speed = FirstStat(*character, level, Common::Stat::MoveSpeed); speed && moveSpeedLabel)
      moveSpeedLabel->SetText(SpeedRating(*speed, slowest, fastest));
    if (skillEntryPrefab && skillsContainer)
      for (const auto& skill : character->AISkills())
        if (skill)
          SceneObjectUtils::SpawnPrefabAs<SkillCardViewSmall>(*skillEntryPrefab, skillsContainer.Get())
              .Init(Common::SkillInstance::CreateGenericSkillInstance(*skill), this);
  }
  // Compared by Id and not by pointer; a player without a trainer can select any.
  auto current = player->Trainer();
  if (selectButton) selectButton->SetInteractable(!current || current->Id != trainer->Id);
  EngineUtils::ForceRebuildLayout(GetNode());
}

void TrainerSelectionOverlay::selectTrainer() {
  auto trainer = skillClass ? skillClass->Trainer() : nullptr;
  ServerRequestManager* requests = CollectionLinks::Requests();
  if (trainer && requests) {
    // The overlay closes below without waiting for the reply, so the callback holds a handle to it
    // and not a bare pointer.
    auto self = Platform::HandleOf(this);
    requests->SelectTrainer(*trainer, [trainer, self](const StatusResponse&) {
      // The player is looked up again at reply time, and the captured trainer pointer keeps the
      // definition alive until then.
      if (auto player = CollectionLinks::Player()) player->SetTrainer(trainer);
      Common::GlobalEventManager::Instance().SendEvent(TrainerSelectedEvent, self.Get(), trainer);
    });
  }
  Close();
}

void TrainerSelectionOverlay::OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) {
  if (ShowSkillInfo) ShowSkillInfo(skillInfoPrefab.get(), skill);
}

}  // namespace Orrindel::Client
