// Choosing a trainer: one skill class's trainer with its name, description and preview, its attack, health
// and a five-step speed rating at the player's level, and its skills as small cards that open their details.
// The select button makes it the player's trainer, which happens once the server agrees; the overlay closes at
// once. A trainer in town opens it; the UI manager owns it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <tuple>

#include "client/collection/cards/card_view_full_base.h"
#include "client/framework/ui/ui_overlay.h"
#include "platform/assets/template.h"
#include "platform/ui/button.h"
#include "platform/ui/text/label.h"

namespace Orrindel::Common {
class SkillClass;
class TrainerDefinition;
}  // namespace Orrindel::Common

namespace Orrindel::Client {

class TrainerSelectionOverlay : public UIOverlay, public ICardClickHandler {
 public:
  static constexpr const char* Template = "ui/trainers/trainer_selection_overlay";
  static constexpr const char* TrainerSelectedEvent = "Player:TrainedSelected";
  static constexpr std::array<const char*, 5> SpeedRatings = {"Very Slow", "Slow", "Normal", "Fast", "Very Fast"};

  Platform::Handle<Platform::Label> trainerName, trainerDescription, attackLabel, defenseLabel, moveSpeedLabel;
  Platform::Handle<Platform::Node> skillsContainer;
  std::shared_ptr<const Platform::Template> skillEntryPrefab, skillInfoPrefab;
  Platform::Handle<Platform::Button> selectButton;
  Platform::Handle<Platform::Node> trainerPreview;

  static constexpr auto Fields() {
    using T = TrainerSelectionOverlay;
    return std::tuple{
        Field{"trainerName", &T::trainerName},           Field{"trainerDescription", &T::trainerDescription},
        Field{"attackLabel", &T::attackLabel},           Field{"defenseLabel", &T::defenseLabel},
        Field{"moveSpeedLabel", &T::moveSpeedLabel},     Field{"skillsContainer", &T::skillsContainer},
        Field{"skillEntryPrefab", &T::skillEntryPrefab}, Field{"skillInfoPrefab", &T::skillInfoPrefab},
        Field{"selectButton", &T::selectButton},         Field{"trainerPreview", &T::trainerPreview}};
  }

  // The skill information overlay, read-only without a quantity bar, spawned from `source` (null: its own
  // template). Set by the information overlay's owner.
  static inline std::function<void(const Platform::Template* source, const std::shared_ptr<Common::SkillInstance>&)>
      ShowSkillInfo;

  void Init(std::shared_ptr<Common::SkillClass> skillClass);
  // Bound to the select button.
  void selectTrainer();
  void OnSkillClicked(const std::shared_ptr<Common::SkillInstance>& skill) override;
  void OnItemClicked(const std::shared_ptr<Common::Item>&) override {}

  // The rating of a speed between the slowest and the fastest trainer's; the middle one when all are alike.
  static const char* SpeedRating(double speed, double slowest, double fastest);

 private:
  std::shared_ptr<Common::SkillClass> skillClass;
};

}  // namespace Orrindel::Client
