// The cards' overlays as the collection's screens open one another: the leveling overlays from the card details,
// the details again after a level-up with its animation, and a trainer's skills read-only.
#include "client/collection/collection_links.h"
#include "client/collection/inventory/item_info_overlay.h"
#include "client/collection/leveling/card_leveling_overlay.h"
#include "client/collection/skills/skill_info_overlay.h"
#include "client/collection/trainers/trainer_selection_overlay.h"
#include "client/framework/ui/ui_manager.h"
#include "client/session/session_wiring.h"
#include "platform/scene/node.h"

namespace Orrindel::Client {

namespace {

template <class T>
T& Require(Platform::Node& node, const char* what) {
  auto* found = node.Find<T>();
  if (!found) throw NullReferenceError(std::string("The ") + what + " overlay has no " + what + " component");
  return *found;
}

void WireLeveling() {
  CollectionLinks::InitItemLeveling = [](Platform::Node& overlay, const std::shared_ptr<Common::Item>& item) {
    Require<ItemLevelingOverlay>(overlay, "item leveling").Init(item);
  };
  CollectionLinks::InitSkillLeveling = [](Platform::Node& overlay,
                                          const std::shared_ptr<Common::SkillInstance>& skill) {
    Require<SkillLevelingOverlay>(overlay, "skill leveling").Init(skill);
  };
}

// After a level-up the details open read-only with their quantity bar on the card as it was, and play the
// level-up from there.
void WireLevelUps() {
  CardLevelingOverlay::ShowItemLevelUp = [](const std::shared_ptr<Common::Item>& before) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !before) return;
    auto& details = ui->SpawnOverlay<ItemInfoOverlay>(ItemInfoOverlay::Template);
    details.InitReadonly(before, true);
    details.PlayLevelUpAnimation();
  };
  CardLevelingOverlay::ShowSkillLevelUp = [](const std::shared_ptr<Common::SkillInstance>& skill) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !skill) return;
    auto& details = ui->SpawnOverlay<SkillInfoOverlay>(SkillInfoOverlay::Template);
    details.InitReadonly(skill, true);
    details.PlayLevelUpAnimation();
  };
  TrainerSelectionOverlay::ShowSkillInfo = [](const Platform::Template* source,
                                              const std::shared_ptr<Common::SkillInstance>& skill) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !skill) return;
    auto& details = source ? ui->SpawnOverlay<SkillInfoOverlay>(*source)
                           : ui->SpawnOverlay<SkillInfoOverlay>(SkillInfoOverlay::Template);
    details.InitReadonly(skill, false);
  };
}

}  // namespace

void WireCards() {
  WireLeveling();
  WireLevelUps();
}

}  // namespace Orrindel::Client
