// The map's roads into a battle: the opponent queue, the campaign's scripted fight, the simulated search before
// it, and the development solo battle.
#include <random>

#include "base/error_text.h"
#include "base/log.h"
#include "client/arena/arena_links.h"
#include "client/arena/pvp_world_map_ui.h"
#include "client/net/pvp_records.h"
#include "client/net/server_request_manager.h"
#include "client/town/quests/quest_instance.h"
#include "common/data/arena_definition.h"
#include "common/data/dungeon_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/tuning.h"
#include "common/player/player.h"
#include "platform/scene/clock.h"

namespace Orrindel::Client {

namespace {

constexpr const char* kEncounterStart = "tutorial_encounter_start";

// Cannot throw: a lambda that captures nothing is stored in place, without allocating.
std::function<int()> RandomSearchSeconds() noexcept {
  return [] {
    // One generator serves all draws and is seeded at the first. Both bounds are included, so a
    // draw is 3 to 9 seconds.
    static std::mt19937 random{std::random_device{}()};
    return std::uniform_int_distribution<int>(PVPWorldMapUI::FakeSearchMinSeconds,
                                              PVPWorldMapUI::FakeSearchMaxSeconds)(random);
  };
}

void LogRejection(std::exception_ptr error) { Log::Error("The maintenance check failed: {}", ErrorText(error)); }

// Runs `start` unless the server is preparing for maintenance (the player then saw the alert).
void UnlessMaintenance(const std::function<void()>& start) {
  // With no check installed, start runs at once, inside this call. Otherwise it runs from the
  // check's continuation, when the screen may be gone, so callers pass lambdas that hold a handle
  // and test it. A failed check starts nothing and ends in the log.
  if (!ArenaLinks::CheckMaintenance) return start();
  ArenaLinks::CheckMaintenance()
      .Then([start](bool preparing) {
        if (!preparing) start();
      })
      .Catch(LogRejection);
}

// A reply whose dungeon is not in the tuning joins nothing and lets the request end normally.
void JoinFound(const FindPVPOpponentResponse& reply, bool withTarget) {
  auto dungeon = reply.Dungeon();
  if (!dungeon) {
    Log::Error("The opponent's dungeon \"{}\" is not in the tuning; joining nothing", reply.dungeonDefId.value_or(""));
    return;
  }
  // True for the scripted bot and the encounter popup, whose opponent is passed on; false for the
  // solo battle, which joins by dungeon and faction alone.
  if (withTarget) {
    if (ArenaLinks::JoinAgainst) ArenaLinks::JoinAgainst(dungeon->Id, reply.TargetPlayer, reply.Faction);
  } else if (ArenaLinks::JoinAsFaction) {
    ArenaLinks::JoinAsFaction(dungeon->Id, reply.Faction);
  }
  ArenaLinks::TutorialEvent(kEncounterStart, nullptr);
}

}  // namespace

// May be set empty: FakeSearch then waits FakeSearchMinSeconds.
std::function<int()> PVPWorldMapUI::FakeSearchSeconds = RandomSearchSeconds();

void PVPWorldMapUI::ShowSearchingOverlay() {
  // Hidden before the overlay is looked for, so a map without one loses the button too. After a
  // cancel OnFrame brings it back.
  if (enterBattleButton) enterBattleButton->GetNode().SetActive(false);
  if (!searchingOverlay) return;
  searchingOverlay->GetNode().SetActive(true);
  searchingOverlay->Init();
}

// Takes one of three roads. With no campaign fight due, it joins the opponent queue. When
// MarkCampaignFight has found the boss or bot, a popup asks for confirmation first. With neither
// known, as for a hidden quest or a bot whose reply has not come, it plays the simulated search
// and then starts the campaign fight.
void PVPWorldMapUI::EnterBattle() {
  auto self = Platform::HandleOf(this);
  if (!HasToFightBotOrBoss()) {
    UnlessMaintenance([self] {
      if (!self) return;
      self->ShowSearchingOverlay();
      self->QueuePVPMatch();
    });
    return;
  }
  if (bossDef || specialBot) {
    std::string unlockText;
    auto tuning = Common::Tuning::Current();
    // Only a boss fight names the arena that follows: at fight level 2 the lookup is for key "3".
    // With no such arena the text stays empty.
    if (bossDef && tuning->ArenaDefinitions)
      if (const auto* next = tuning->ArenaDefinitions->Find(std::to_string(FightLevel() + 1)); next && *next)
        unlockText = (*next)->Name;
    auto start = [self] {
      if (self) self->StartBotOrBossBattle();
    };
    if (ArenaLinks::OpenCampaignQuestPopup)
      ArenaLinks::OpenCampaignQuestPopup(campaignQuest, bossDef, bossDef ? nullptr : specialBot, unlockText, start);
    else
      Log::Warning("No campaign quest popup to confirm the fight with");
    return;
  }
  StartFakeBotBattle();
}

void PVPWorldMapUI::QueuePVPMatch() {
  // Cleared before the request goes out, so that OnFrame sends no second one while this is
  // unanswered. OnQueueReply sets it again if the server says to wait.
  waiting = false;
  auto* server = ArenaLinks::Requests();
  if (!server) return;
  auto self = Platform::HandleOf(this);
  // Travels with the request: sent under 4 and then cancelled, which makes the member 5, the reply
  // no longer matches.
  uint64_t search = searchGeneration;
  server->QueuePVPOpponent([self, search](const QueuePVPOpponentResponse& reply) {
    if (self) self->OnQueueReply(search, reply);
  });
}

void PVPWorldMapUI::OnQueueReply(uint64_t search, const QueuePVPOpponentResponse& reply) {
  // The player cancelled after this request went out: its answer starts nothing.
  if (search != searchGeneration) return;
  if (ArenaLinks::IsDevelopmentBuild && ArenaLinks::IsDevelopmentBuild())
    Log::Info("response: DungeonId={0}, TargetPlayer={1}, Wait={2}", reply.DungeonId,
              reply.TargetPlayer ? reply.TargetPlayer->Name() : std::string("null"), reply.Wait);
  waiting = reply.Wait;
  if (reply.Wait) {
    // The poll interval counts from the arrival of the reply, not from the request, so a slow
    // answer does not bring the next request closer.
    waitingTime = GetClock().Time();
    return;
  }
  Close();
  if (ArenaLinks::JoinAgainst) ArenaLinks::JoinAgainst(reply.DungeonId, reply.TargetPlayer, reply.Faction);
  ArenaLinks::TutorialEvent(kEncounterStart, this);
}

void PVPWorldMapUI::cancelBattle() {
  // Only a flag: the next OnFrame swaps the overlay for the button. The generation rises at once,
  // so a reply that comes before that frame is already refused.
  cancelBattleRequested = true;
  ++searchGeneration;
  if (auto* server = ArenaLinks::Requests()) server->CancelQueuePVPOpponent({});
}

void PVPWorldMapUI::StartFakeBotBattle() {
  ShowSearchingOverlay();
  StartRoutine(FakeSearch(searchGeneration));
}

Platform::Routine PVPWorldMapUI::FakeSearch(uint64_t search) {
  co_await Platform::WaitForSeconds(FakeSearchSeconds ? FakeSearchSeconds() : FakeSearchMinSeconds);
  // A cancelled simulated search starts no fight.
  if (search == searchGeneration) StartBotOrBossBattle();
}

// The confirmed popup and the end of a simulated search both arrive here. Unlike the queue, which
// checks for maintenance before its search, this road checks just before joining.
void PVPWorldMapUI::StartBotOrBossBattle() {
  auto self = Platform::HandleOf(this);
  UnlessMaintenance([self] {
    if (self) self->JoinCampaignFight();
  });
}

void PVPWorldMapUI::JoinCampaignFight() {
  // The quest and the request outlive the screen, which closes first.
  auto quest = campaignQuest;
  Close();
  if (cancelBattleButton) cancelBattleButton->SetInteractable(false);
  auto definition = quest ? quest->Definition() : nullptr;
  if (!definition) return;
  const std::string objective = definition->ObjectiveId.value_or("");
  // The objective picks the fight. A boss's dungeon comes from the quest definition, while a bot's
  // comes with the server's reply, which also names the opponent. Other objectives join nothing.
  if (objective == "qo_defeat_boss") {
    auto dungeon = definition->Dungeon();
    if (!dungeon) {
      Log::Error("The campaign quest {} has no dungeon to fight in", quest->DefinitionId());
      return;
    }
    if (ArenaLinks::JoinEncounter) ArenaLinks::JoinEncounter(dungeon->Id, dungeon->DefaultEncounter());
    ArenaLinks::TutorialEvent(kEncounterStart, nullptr);
  } else if (objective == "qo_defeat_bot") {
    auto* server = ArenaLinks::Requests();
    if (!server || !definition->ExtraParam) return;
    server->FindPVPSpecialBotOpponent(*definition->ExtraParam,
                                      [](const FindPVPOpponentResponse& reply) { JoinFound(reply, true); });
  }
}

void PVPWorldMapUI::EnterSoloBattle() {
  // An unset hook counts as a release build.
  if (!ArenaLinks::IsDevelopmentBuild || !ArenaLinks::IsDevelopmentBuild()) return;
  auto self = Platform::HandleOf(this);
  UnlessMaintenance([self] {
    if (!self) return;
    if (self->cancelBattleButton) self->cancelBattleButton->SetInteractable(false);
    auto* server = ArenaLinks::Requests();
    if (!server) return;
    server->FindSoloPVPOpponent([self](const FindPVPOpponentResponse& reply) {
      // The map stays open until the reply comes. If it has gone by then, the join still goes
      // ahead.
      if (self) self->Close();
      JoinFound(reply, false);
    });
  });
}

void FindPVPEncounterPopup::ConfirmAttack() {
  auto* server = ArenaLinks::Requests();
  if (!server) return;
  // The same request as the solo battle, but here the reply's target player is passed on. The
  // lambda holds nothing of the popup, so the popup may close before the answer.
  server->FindSoloPVPOpponent([](const FindPVPOpponentResponse& reply) { JoinFound(reply, true); });
}

}  // namespace Orrindel::Client
