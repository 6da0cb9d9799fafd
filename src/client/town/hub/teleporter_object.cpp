// The teleporter: moves the hero to another area of the town, shows the academy's tip the first time and
// clears a "new" marker of the area it leads to.
#include <algorithm>

#include "base/enum.h"
#include "base/log.h"
#include "client/framework/ui/ui_manager.h"
#include "client/town/hub/town_hall_building.h"
#include "client/town/hub/town_hall_controller.h"
#include "client/town/town_session.h"
#include "client/town/tutorial/tutorial_controller.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "common/data/tuning.h"
#include "common/data/tutorial_step.h"
#include "common/player/new_state_tracking.h"
#include "common/player/player.h"

namespace Orrindel::Client {

void TeleporterObject::Select() {
  if (!PassesTutorialGate()) return;
  if (TownHallController* town = TownHallController::Current())
    town->TeleportToArea(dungeonDefId, Common::Vector(spawnPositionX, spawnPositionY), nullptr);
  PlayEntrySound();
  ShowAcademyTipOnce();
  ClearNewStateMarker();
}

void TeleporterObject::ShowAcademyTipOnce() {
  TownSession& session = TownSession::Current();
  auto player = session.Player();
  if (!player) return;
  auto& tips = player->TutorialTipsState;
  if (!tips) tips.emplace();
  if (std::find(tips->begin(), tips->end(), AcademyTipId) != tips->end()) return;
  tips->push_back(AcademyTipId);
  session.UpdateTutorialTipsState(tips, [](const TownSession::StateList&) {});
  // The tip must be in the tuning: the lookup throws, after the state was sent.
  auto tip = Common::Tuning::GetDefById(Common::Tuning::Current()->TutorialTips, AcademyTipId);
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto& popup = ui->SpawnPopup<TutorialMessagePopup>(TutorialController::MessageTemplate, true);
  auto handle = Platform::HandleOf(&popup);
  // The empty action is what gives the popup its confirm button.
  popup.Init("Academy", tip->Message, [] {}).Then([handle] {
    if (auto* open = handle.Get()) open->Close();
  });
}

void TeleporterObject::ClearNewStateMarker() {
  if (newStateTrackingIdUponEnter.empty()) return;
  auto type = EnumFromText<Common::NewStateTrackingType>(newStateTrackingIdUponEnter);
  // Only a name of the type counts, spelt as the type spells it.
  bool named = type && EnumName(*type) == newStateTrackingIdUponEnter;
  if (!named) {
    Log::Error("TeleporterObject {} has newStateTRackingIdUponEnter set to {} which is invalid.", referenceId,
               newStateTrackingIdUponEnter);
    return;
  }
  TownSession::Current().UpdateNewStateTracking(*type, [](const std::shared_ptr<Common::NewStateTracking>& seen) {
    if (auto player = TownSession::Current().Player()) player->SetNewStateTracking(seen);
  });
}

}  // namespace Orrindel::Client
