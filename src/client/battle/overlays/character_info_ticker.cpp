/*
 * Shows a short combat word over a character, which rises and fades until it is gone. The Show
 * overloads for attack and resistance results look up a word and colour and pass them to the text
 * overload, which resets place and opacity and enables the component. The frame then moves and
 * fades the word and disables the component at the end, so an idle ticker costs no frame work.
 * Raise, WordOnScreen and UnitsPerPixel let a caller measure the word on screen and shift it.
 */
#include "client/battle/overlays/character_info_ticker.h"

#include <algorithm>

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

// Writes to the same place that PlaceOf reads; a local position set on a node with a rectangle
// would be lost at the next layout.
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
    // An empty word means there is nothing to announce: Show then returns without touching a word
    // that is still on screen, and the colour is not used.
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
  // A new word takes over the ticker from one still fading, so opacity and place both go back to
  // their start.
  if (canvasGroup) canvasGroup->Alpha = 1;
  SetPlace(GetNode(), {0, 0});
  SetEnabled(true);
  // Show sets this flag and Raise clears it, so it tells whether the current word has been raised
  // yet.
  needsPlace = true;
}

void CharacterInfoTicker::Raise(float units) {
  needsPlace = false;
  Platform::Vec2 place = PlaceOf(GetNode());
  // The shift adds to the current place, and the rise goes on from there in the next frames.
  SetPlace(GetNode(), {place.X, place.Y + units});
}

std::optional<Platform::Rect> CharacterInfoTicker::WordOnScreen() {
  if (!Enabled() || !GetNode().ActiveInHierarchy() || !tickerText || tickerText->Text.empty()) return std::nullopt;
  auto* rect = tickerText->GetNode().Find<Platform::UiRect>();
  if (!rect) return std::nullopt;
  Platform::Rect shown = rect->ScreenRect();
  double width = rect->LocalRect().Width;
  // The label's rectangle can be wider than its word, so only the share the text fills is
  // reported. A text 50 wide in a rectangle of 200 has a share of 0.25; if that rectangle covers
  // 400 pixels from X 100, the word covers 100 pixels from X 250.
  double share = width > 0 ? std::clamp(tickerText->Layout().ContentWidth / width, 0.0, 1.0) : 1.0;
  double height = rect->LocalRect().Height;
  double tall = height > 0 ? std::clamp(tickerText->Layout().ContentHeight / height, 0.0, 1.0) : 1.0;
  // The label centres its text both ways.
  return Platform::Rect{shown.X + shown.Width * (1 - share) / 2, shown.Y + shown.Height * (1 - tall) / 2,
                        shown.Width * share, shown.Height * tall};
}

double CharacterInfoTicker::UnitsPerPixel() const {
  auto* rect = GetNode().Find<Platform::UiRect>();
  if (!rect) return 1;
  double pixels = rect->ScreenRect().Height, units = rect->LocalRect().Height;
  // A rectangle 40 units high that covers 80 pixels gives 0.5, so a distance of 10 pixels on
  // screen is 5 units for Raise. A rectangle with no height on screen gives 1, which avoids a
  // division by zero.
  return pixels > 0 ? units / pixels : 1;
}

void CharacterInfoTicker::OnFrame() {
  // A ticker without a group counts as faded out and is disabled on its first frame, which also
  // keeps the write to the group below from meeting a null handle.
  float alpha = canvasGroup ? canvasGroup->Alpha : 0;
  if (alpha <= 0) {
    SetEnabled(false);
    return;
  }
  float dt = static_cast<float>(GetClock().DeltaTime());
  // The alpha may drop to 0 or below here; the next frame sees that and disables the component.
  canvasGroup->Alpha = alpha - FadeSpeed * dt;
  Platform::Vec2 place = PlaceOf(GetNode());
  SetPlace(GetNode(), {place.X, place.Y + RiseSpeed * dt});
}

}  // namespace Orrindel::Client
