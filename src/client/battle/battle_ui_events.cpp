// What the HUD shows of the dungeon's events: waves started and cleared, the pre-battle countdown, team
// respawns and the opponent once the battle is ready.
#include <fmt/format.h>

#include "base/error_text.h"
#include "base/log.h"
#include "client/battle/battle_ui.h"
#include "client/battle/player_ai.h"
#include "client/battle/world_services.h"
#include "client/framework/utils/text_utils.h"
#include "common/data/dungeon_definition.h"
#include "common/foundation/global_event_manager.h"
#include "common/player/player.h"
#include "common/player/quest_events.h"
#include "common/simulation/character.h"
#include "common/simulation/dungeon.h"

namespace Orrindel::Client {

namespace {
// Prefers the AI's owner and falls back to the character held by the world services, so events can
// be handled before SetPlayer has run. The result may be null.
std::shared_ptr<Common::Character> LocalCharacter(const std::shared_ptr<PlayerAI>& ai) {
  if (ai)
    if (auto owner = ai->Owner()) return owner;
  return WorldServices::Current().LocalCharacter;
}
}  // namespace

void BattleUI::OnWaveCleared(Common::CharacterFaction winner) {
  bool attackers = winner == Common::CharacterFaction::Attacker;
  // The win count before the increment is the index of the marker to light. With two markers, the
  // second win lights index 1 and raises the count to 2; a third finds no marker and only raises
  // it to 3.
  auto& counters = attackers ? player1RoundCounters : player2RoundCounters;
  int& wins = attackers ? player1WinCount : player2WinCount;
  // A win beyond the markers the HUD has lights nothing, but still counts.
  if (wins >= 0 && static_cast<size_t>(wins) < counters.size() && counters[static_cast<size_t>(wins)])
    counters[static_cast<size_t>(wins)]->SetActive(true);
  ++wins;
  if (dungeon && !dungeon->IsPVP() && attackers) ShowWaveBanner("WAVE CLEARED!");
  const auto& definition = dungeon ? dungeon->Definition() : nullptr;
  auto local = LocalCharacter(playerAI);
  // The victory event is sent only in solo arena battles and only when the local character's side
  // won. The trainer may be null and is passed on as such.
  if (definition && definition->Type == Common::DungeonDefinition::DungeonType::PvPSolo && local &&
      local->Faction() == winner) {
    auto player = WorldServices::Current().GetPlayer();
    auto trainer = player ? player->Trainer() : nullptr;
    Common::GlobalEventManager::Instance().SendEvent(RoundVictoryEvent, this,
                                                     Common::QuestEvents::DungeonParams(*definition, trainer.get()));
  }
}

// Only the presence of a message matters, not its text. An empty one reopens input; the first
// non-empty one blocks input and plays the countdown. Since playedCountdown stays set, later
// messages neither replay it nor block input again.
void BattleUI::OnPreBattleAction(const std::optional<std::string>& message) {
  if (!message || message->empty()) {
    if (tapBlocker) tapBlocker->BlocksInput = false;
    return;
  }
  if (playedCountdown) return;
  if (tapBlocker) tapBlocker->BlocksInput = true;
  if (countdownAnimator) countdownAnimator->SetTrigger("play");
  playedCountdown = true;
}

void BattleUI::OnWaveStarted(int wave) {
  if (dungeon && !dungeon->IsPVP()) ShowWaveBanner(fmt::format("WAVE {}", wave));
}

void BattleUI::ShowWaveBanner(std::string text) {
  if (!waveBanner || !waveBannerLabel) return;
  waveBannerLabel->SetText(std::move(text));
  waveBanner->SetActive(true);
  // Each text takes its own number, and a timer hides the banner only if that number is still the
  // latest. If a second text comes 1.5 seconds after the first, the first timer fires at 2.0 and
  // leaves the banner up, and the second hides it at 3.5.
  int shown = ++waveBannerShown;
  PromiseTimer* timer = WorldServices::Current().GetTimer();
  // Without a timer the banner stays visible, as nothing else here hides it.
  if (!timer) return;
  auto self = Platform::HandleOf(this);
  timer->WaitFor(WaveBannerSeconds).Then([self, shown] {
    if (self && self->waveBannerShown == shown && self->waveBanner) self->waveBanner->SetActive(false);
  });
}

void BattleUI::OnTeamRespawnStarted(Common::CharacterFaction faction, DateTime completesAt) {
  bool attackers = faction == Common::CharacterFaction::Attacker;
  Platform::Handle<Platform::Node> nameNode;
  if (auto& label = attackers ? player1Name : player2Name) nameNode = Platform::HandleOf(&label->GetNode());
  Platform::Handle<Platform::Node> timer = attackers ? player1RespawnTimer : player2RespawnTimer;
  Platform::Handle<Platform::Image> fill = attackers ? player1RespawnTimerFill : player2RespawnTimerFill;
  PromiseTimer* promiseTimer = WorldServices::Current().GetTimer();
  // This check comes before the name is hidden, because only the end of the wait shows the name
  // again.
  if (!fill || !timer || !promiseTimer) return;
  if (nameNode) nameNode->SetActive(false);
  fill->FillAmount = 1;
  timer->SetActive(true);
  // The end is converted to UTC to be comparable with UtcNow. The total runs from the arrival of
  // this event, so the fill spans the time that was left then.
  DateTime end = completesAt.ToUniversalTime();
  double total = (end - DateTime::UtcNow()).TotalMilliseconds();
  // The wait captures handles and values rather than the HUD. With a total of 10000 ms and 4000 ms
  // remaining, the fill is 0.6. Returning true ends the wait, also when the image is gone, so the
  // continuation tests its handles again.
  promiseTimer
      ->WaitUntil([fill, end, total]() {
        if (!fill || !fill->IsLive()) return true;  // the HUD went away
        DateTime now = DateTime::UtcNow();
        if (!(now < end)) return true;
        double remaining = (end - now).TotalMilliseconds();
        double progress = total > 0 ? 1 - remaining / total : 1;
        fill->FillAmount = std::clamp(progress, 0.0, 1.0);
        return false;
      })
      .Then([timer, nameNode] {
        if (timer) timer->SetActive(false);
        if (nameNode) nameNode->SetActive(true);
      })
      .Catch([](std::exception_ptr error) { Log::Error("[BattleUI] The respawn timer failed: {}", ErrorText(error)); });
}

void BattleUI::OnBattleReady() {
  auto local = LocalCharacter(playerAI);
  auto player = WorldServices::Current().GetPlayer();
  if (!dungeon || !local) return;  // a late joiner writes no opponent
  // The local player's id is preferred, with the character's own PlayerId as fallback. An opponent
  // must be a player character that differs from the local one in both player id and faction, so
  // teammates are passed over.
  uint32_t ownId = player ? player->Id : local->PlayerId;
  int ownFaction = local->FactionId;
  auto opponent = dungeon->Characters.GetCharacter(
      [ownId, ownFaction](const Common::Character& c) {
        return c.IsPlayer() && c.PlayerId != ownId && c.FactionId != ownFaction;
      },
      true);
  if (!opponent) return;
  bool localIsAttacker = local->Faction() == Common::CharacterFaction::Attacker;
  // The opponent goes on the side the local character is not on, which leaves the labels written
  // by SetPlayer alone. A missing name is formatted as an empty one.
  WriteSide(!localIsAttacker, UIUtils::FormattedName(opponent->Name().value_or(""), opponent->IsSpecialBot),
            opponent->Level);
}

}  // namespace Orrindel::Client
