// The end of a battle: the victory event, the grey-out of a loss, the server's result, a campaign quest that
// the win completes, the summary and the return to the town.
#include "base/error_text.h"
#include "base/log.h"
#include "client/battle/battle_ui.h"
#include "client/battle/dungeon_controller.h"
#include "client/battle/player_ai.h"
#include "common/data/dungeon_definition.h"
#include "common/data/encounter_definition.h"
#include "common/data/quest_definition.h"
#include "common/data/quest_objective.h"
#include "common/simulation/character.h"
#include "platform/app/application.h"

namespace Orrindel::Client {

namespace {
void ApplyUnlockedFeatures(const BattleReply& reply) {
  // A reply without features leaves the player's present ones untouched.
  if (!reply.UnlockedFeatures) return;
  if (auto player = WorldServices::Current().GetPlayer()) player->UpdateUnlockedFeatures(*reply.UnlockedFeatures);
}

// Without a timer the promise is already resolved, so the steps chained to it still run, only
// without the pause.
Promise<void> WaitSeconds(double seconds) {
  PromiseTimer* timer = WorldServices::Current().GetTimer();
  return timer ? timer->WaitFor(seconds) : Promise<void>::Resolved();
}
}  // namespace

// Chooses how the battle closes. Without an own character it goes straight to the town; the
// tutorial plays its dialog; any other battle is reported through CompleteDungeon, and the reply
// goes to the PvP or PvE handler. The victory event, grey-out and hidden controls come before the
// tutorial branch, so they apply there too.
void DungeonController::OnDungeonEnded(int winningFaction) {
  auto& services = WorldServices::Current();
  const auto& definition = GetDungeon()->Definition();
  using Type = Common::DungeonDefinition::DungeonType;
  // A player who joined a running battle and never got the own character just goes back to the town.
  if (!playerCharacter) {
    if (IWorldUI* worldUI = UI()) worldUI->HideControls();
    if (services.LoadTownHall) services.LoadTownHall();
    return;
  }
  // With the player in faction 1, a winningFaction of 1 is a win, and any other value counts as a
  // loss.
  bool didWin = playerCharacter->FactionId == winningFaction;
  if (didWin && definition) {
    if (definition->Type == Type::PvPTeam)
      SendDungeonEvent("pvp.victory", false);
    else if (definition->Type == Type::PvPSolo)
      SendDungeonEvent("pvp.victory", true);
    else
      SendDungeonEvent("dungeon.victory", true);
  }
  // The grey stays on behind the summary until FinishBattle lifts it.
  if (!didWin) services.GreyOut(true);
  if (IWorldUI* worldUI = UI()) worldUI->HideControls();
  // Whatever speed the battle ran at, its end plays at normal speed.
  if (auto* app = Platform::Application::Current()) app->GetScene().GetClock().SetTimeScale(1);

  auto alive = Alive();
  if (definition && definition->Id == TutorialDungeon) {
    // The tutorial battle reports nothing to the server and plays its dialog whatever the outcome.
    WaitSeconds(ResultDelaySeconds)
        .Then([] {
          auto& current = WorldServices::Current();
          // Returning the promise makes the next step wait for the dialog. With no dialog service
          // the town is loaded right after the delay.
          return current.PlayDialog ? current.PlayDialog(TutorialDungeon) : Promise<void>::Resolved();
        })
        .Then([alive] {
          auto& current = WorldServices::Current();
          if (*alive && current.LoadTownHall) current.LoadTownHall();
        })
        .Catch([](std::exception_ptr error) {
          Log::Error("[DungeonController] The tutorial's end failed: {}", ErrorText(error));
        });
    return;
  }
  // With no way to report there is no reply to wait for, so the player gets the HUD's way back
  // instead of a summary.
  if (!services.CompleteDungeon) {
    Log::Error("[DungeonController] The battle's end cannot be reported here");
    OfferReturnToTown();
    return;
  }
  bool isPVP = GetDungeon()->IsPVP();
  services.CompleteDungeon(GetDungeon(), didWin)
      .Then([this, alive, isPVP, winningFaction, didWin](const BattleReply& completion) {
        if (isPVP) {
          HandlePVPResult(winningFaction, completion, didWin);
          return;
        }
        // The controller may go during this pause, so alive is tested after it. PvP has no such
        // pause, as it first asks for a second result.
        WaitSeconds(ResultDelaySeconds).Then([this, alive, winningFaction, completion, didWin] {
          if (*alive) HandlePVEResult(winningFaction, completion, didWin);
        });
      })
      .Catch([this, alive](std::exception_ptr error) {
        Log::Error("[DungeonController] Completing the battle failed: {}", ErrorText(error));
        if (*alive) OfferReturnToTown();
      });
}

// Asks for the arena result by instance id and opens the summary with both replies: completion
// from ending the dungeon, result from the arena.
void DungeonController::HandlePVPResult(int winningFaction, const BattleReply& completion, bool didWin) {
  auto& services = WorldServices::Current();
  auto alive = Alive();
  if (!services.GetPVPBattleResult) {
    OfferReturnToTown();
    return;
  }
  std::string instance = GetDungeon()->Instance.ToInstanceId();
  std::shared_ptr<PlayerAI> ai = playerAI;
  services.GetPVPBattleResult(instance)
      .Then([this, alive, ai, winningFaction, completion, didWin](const BattleReply& result) {
        ApplyUnlockedFeatures(result);
        if (!*alive) return;  // the room is gone: the player is updated, nothing more is shown
        SummaryRequest request{true, winningFaction, ai, initialPlayerState, completion, result, nullptr, {}};
        auto& current = WorldServices::Current();
        auto quest = current.CampaignQuest ? current.CampaignQuest() : nullptr;
        const std::string opponent = result.SpecialBotOpponentId.value_or("");
        auto objective = quest ? quest->Objective() : nullptr;
        // An empty opponent is ruled out because it would equal an empty ExtraParam. Otherwise the
        // quest counts only if its ExtraParam names exactly the bot that was beaten.
        if (didWin && !opponent.empty() && quest && objective && objective->Id == "qo_defeat_bot" &&
            quest->ExtraParam == opponent) {
          // Sent before readiness is asked, so the question comes with this win already announced.
          SendDungeonEvent("special_bot.victory", true);
          if (current.IsCampaignQuestReady && current.IsCampaignQuestReady() && current.CompleteCampaignQuest) {
            current.CompleteCampaignQuest().Then([this, alive, request, quest](const std::any& reply) mutable {
              if (!*alive) return;
              request.Quest = quest;
              request.QuestReply = reply;
              FinishBattle(OpenSummary(request));
            });
            // Leaves here so that the plain summary below does not open as well; the one with the
            // quest follows when its reply arrives.
            return;
          }
        }
        FinishBattle(OpenSummary(request));
      })
      .Catch([this, alive](std::exception_ptr error) {
        Log::Error("[DungeonController] The arena result failed: {}", ErrorText(error));
        if (*alive) OfferReturnToTown();
      });
}

// There is no second request here, so the unlocked features come from the completion reply, and
// the arena result in the request stays empty.
void DungeonController::HandlePVEResult(int winningFaction, const BattleReply& completion, bool didWin) {
  ApplyUnlockedFeatures(completion);
  auto& services = WorldServices::Current();
  SummaryRequest request{false, winningFaction, playerAI, initialPlayerState, completion, std::nullopt, nullptr, {}};
  auto quest = services.CampaignQuest ? services.CampaignQuest() : nullptr;
  auto objective = quest ? quest->Objective() : nullptr;
  auto questDungeon = quest ? quest->Dungeon() : nullptr;
  auto encounter = questDungeon ? questDungeon->DefaultEncounter() : nullptr;
  // The bosses checked are those of the default encounter in the quest's own dungeon. A null at
  // any step of that chain, or an unready quest, leads to the plain summary.
  if (didWin && objective && objective->Id == "qo_defeat_boss" && encounter && !encounter->Bosses().empty() &&
      services.IsCampaignQuestReady && services.IsCampaignQuestReady() && services.CompleteCampaignQuest) {
    // The lambda owns copies of the request and quest, as this method has returned by the time the
    // reply comes; mutable lets it fill in the copy.
    services.CompleteCampaignQuest()
        .Then([this, alive = Alive(), request, quest](const std::any& reply) mutable {
          if (!*alive) return;
          request.Quest = quest;
          request.QuestReply = reply;
          FinishBattle(OpenSummary(request));
        })
        .Catch([](std::exception_ptr error) {
          Log::Error("[DungeonController] The quest failed to complete: {}", ErrorText(error));
        });
    return;
  }
  FinishBattle(OpenSummary(request));
}

Promise<void> DungeonController::OpenSummary(const SummaryRequest& request) {
  auto& services = WorldServices::Current();
  // A resolved promise counts as a summary already closed, so FinishBattle goes straight on to the
  // town.
  if (!services.OpenSummary) return Promise<void>::Resolved();
  return services.OpenSummary(request);
}

// Waits for the summary to close. The grey is lifted even when the controller is gone by then,
// while loading the town needs it alive.
void DungeonController::FinishBattle(const Promise<void>& summaryClosed) {
  summaryClosed
      .Then([alive = Alive()] {
        auto& services = WorldServices::Current();
        services.GreyOut(false);
        // A summary closed because another place is being entered starts no second join.
        if (*alive && services.LoadTownHall) services.LoadTownHall();
      })
      .Catch(
          [](std::exception_ptr error) { Log::Error("[DungeonController] The summary failed: {}", ErrorText(error)); });
}

// The fallback when a result cannot be had; without a HUD it does nothing.
void DungeonController::OfferReturnToTown() {
  if (BattleUI* battleUI = HUD()) battleUI->ShowReturnToTown();
}

}  // namespace Orrindel::Client
