#include "client/battle/overlays/character_info_ticker.h"

#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {

namespace {

constexpr Platform::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr Platform::Color kRed{1, 0, 0, 1};
constexpr Platform::Color kBlue{0, 0, 1, 1};

// The ticker's place relative to the overlay: its rectangle's offset when it has one (the canvas lays the
// node out from it every frame), else its local position.
Platform::Vec2 PlaceOf(const Platform::Node& node) {
  if (auto* rect = node.Find<Platform::UiRect>()) return rect->Offset;
  return {node.LocalPosition().X, node.LocalPosition().Y};
}

void SetPlace(Platform::Node& node, Platform::Vec2 place) {
  if (auto* rect = node.Find<Platform::UiRect>()) {
    rect->Offset = place;
    rect->Apply();
  } else {
    node.SetLocalPosition({place.X, place.Y, 0});
  }
}

}  // namespace

std::pair<std::string, Platform::Color> CharacterInfoTicker::WordOf(Common::AttackResult result) {
  using R = Common::AttackResult;
  switch (result) {
    case R::Critical: return {"CRITICAL!", kYellow};
    case R::Reflect: return {"REFLECT!", kRed};
    case R::Miss: return {"MISS", kBlue};
    case R::Block: return {"BLOCK", kBlue};
    case R::Countered: return {"COUNTER", kBlue};
    default: return {"", kBlue};
  }
}

std::pair<std::string, Platform::Color> CharacterInfoTicker::WordOf(Common::SkillResistanceOutcome outcome) {
  using S = Common::SkillResistanceOutcome;
  switch (outcome) {
    case S::Resist: return {"RESIST", kBlue};
    case S::Immune: return {"IMMUNE", kBlue};
    default: return {"", kBlue};
  }
}

void CharacterInfoTicker::Show(Common::AttackResult result) {
  auto [word, colour] = WordOf(result);
  if (!word.empty()) Show(word, colour);
}

void CharacterInfoTicker::Show(Common::SkillResistanceOutcome outcome) {
  auto [word, colour] = WordOf(outcome);
  if (!word.empty()) Show(word, colour);
}

void CharacterInfoTicker::Show(const std::string& text, Platform::Color colour) {
  if (tickerText) {
    tickerText->SetText(text);
    tickerText->Colour = colour;
  }
  if (canvasGroup) canvasGroup->Alpha = 1;
  SetPlace(GetNode(), {0, 0});
  SetEnabled(true);
}

void CharacterInfoTicker::OnFrame() {
  float alpha = canvasGroup ? canvasGroup->Alpha : 0;
  if (alpha <= 0) {
    SetEnabled(false);
    return;
  }
  float dt = static_cast<float>(GetClock().DeltaTime());
  canvasGroup->Alpha = alpha - FadeSpeed * dt;
  Platform::Vec2 place = PlaceOf(GetNode());
  SetPlace(GetNode(), {place.X, place.Y + RiseSpeed * dt});
}

}  // namespace Orrindel::Client
