/*
 * Fills both sides of the matchup from either two players or two characters. Each Init sets the
 * previews, names and levels, then has StyleSide colour each side by whether it belongs to the
 * signed-in player. Widgets that are not set are skipped one by one, so a template may leave some
 * out.
 */
#include "client/battle/pvp/pvp_loading_splash.h"

#include <fmt/format.h>

#include "client/battle/pvp/pvp_seams.h"
#include "client/framework/utils/text_utils.h"
#include "common/player/player.h"
#include "common/simulation/character.h"

namespace Orrindel::Client {

namespace {

// Matches the same object or an equal Id, so a separate copy of the local player's record also
// counts. With nobody signed in, both sides are styled as opponents.
bool IsLocalPlayer(const Common::Player& player) {
  auto local = PvpSeams::GetLocalPlayer();
  return local && (local.get() == &player || local->Id == player.Id);
}

bool IsLocalCharacter(const Common::Character& character) {
  auto local = PvpSeams::GetLocalPlayer();
  return local && character.PlayerId == local->Id;
}

}  // namespace

// The choice follows who is local, not who attacks, so a local defender still gets the player's
// header and colour.
void PVPLoadingSplash::StyleSide(bool local, Platform::Handle<Platform::Image>& header,
                                 Platform::Handle<Platform::Label>& name) {
  if (header) header->Picture = local ? playerHeaderSprite : opponentHeaderSprite;
  if (name) name->Colour = local ? playerTextColor : opponentTextColor;
}

void PVPLoadingSplash::Init(const Common::Player& attacker, const Common::Player& defender) {
  if (attackerPreview) attackerPreview->Init(attacker, false, PreviewSize);
  if (defenderPreview) defenderPreview->Init(defender, true, PreviewSize);
  if (attackerLabel) attackerLabel->SetText(UIUtils::GetFormattedPlayerName(attacker));
  if (defenderLabel) defenderLabel->SetText(UIUtils::GetFormattedPlayerName(defender));
  if (attackerLevelLabel) attackerLevelLabel->SetText(fmt::format("Level {}", attacker.Level()));
  if (defenderLevelLabel) defenderLevelLabel->SetText(fmt::format("Level {}", defender.Level()));
  StyleSide(IsLocalPlayer(attacker), attackerHeader, attackerLabel);
  StyleSide(IsLocalPlayer(defender), defenderHeader, defenderLabel);
}

// Either character may be null: its name becomes empty, its level label keeps its former text, and
// its side takes the opponent style.
void PVPLoadingSplash::Init(const std::shared_ptr<Common::Character>& attacker,
                            const std::shared_ptr<Common::Character>& defender) {
  if (attackerPreview) attackerPreview->Init(attacker, false, PreviewSize);
  if (defenderPreview) defenderPreview->Init(defender, true, PreviewSize);
  auto nameOf = [](const std::shared_ptr<Common::Character>& c) {
    return c ? UIUtils::FormattedName(c->Name().value_or(""), c->IsBot) : std::string();
  };
  if (attackerLabel) attackerLabel->SetText(nameOf(attacker));
  if (defenderLabel) defenderLabel->SetText(nameOf(defender));
  if (attackerLevelLabel && attacker) attackerLevelLabel->SetText(fmt::format("Level {}", attacker->Level));
  if (defenderLevelLabel && defender) defenderLevelLabel->SetText(fmt::format("Level {}", defender->Level));
  StyleSide(attacker && IsLocalCharacter(*attacker), attackerHeader, attackerLabel);
  StyleSide(defender && IsLocalCharacter(*defender), defenderHeader, defenderLabel);
}

}  // namespace Orrindel::Client
