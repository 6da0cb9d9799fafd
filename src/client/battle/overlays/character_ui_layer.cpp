/*
 * Once the frame's other steps are done, sets the draw order of the overlays, measures the local
 * hero on screen, and uses those rectangles to fade bars and to find room for new words. The list
 * holds handles, and LiveOverlays turns them into plain pointers that are used only within the
 * call. One lock guards the list; it is recursive because OnLateFrame holds it while calling
 * Reorder, which takes it again.
 */
#include "client/battle/overlays/character_ui_layer.h"

#include <algorithm>
#include <optional>

#include "client/battle/overlays/character_healthbar.h"
#include "client/battle/overlays/character_info_ticker.h"
#include "client/battle/overlays/character_overlay_ui.h"
#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {
namespace {

using Style = CharacterOverlayUI::VisualStyle;

// Rectangles that only share an edge do not overlap: spans of 0 to 10 and 10 to 20 meet in a width
// of 0.
bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
  Platform::Rect both = a.Intersect(b);
  return both.Width > 0 && both.Height > 0;
}

}  // namespace

// Takes in overlays that are already direct children when the layer is created; later ones come
// through AddUI.
void CharacterUILayer::OnCreated() {
  std::scoped_lock guard(lock);
  for (Platform::Node* child : GetNode().Children())
    if (auto* ui = child->Find<CharacterOverlayUI>()) children.push_back(Platform::HandleOf(ui));
}

void CharacterUILayer::AddUI(CharacterOverlayUI& ui) {
  std::scoped_lock guard(lock);
  children.push_back(Platform::HandleOf(&ui));
}

// An overlay that is not in the list leaves it unchanged, so removing one twice does no harm.
void CharacterUILayer::RemoveUI(CharacterOverlayUI& ui) {
  std::scoped_lock guard(lock);
  auto found = std::find_if(children.begin(), children.end(), [&](const auto& h) { return h.Raw() == &ui; });
  if (found != children.end()) children.erase(found);
}

// Counts the entries as they stand, including those that LiveOverlays would pass over.
size_t CharacterUILayer::Count() const {
  std::scoped_lock guard(lock);
  return children.size();
}

// Passes over overlays that are gone or have moved to another parent, since a sibling index set
// here would mean nothing among another node's children. The caller must hold the lock.
std::vector<CharacterOverlayUI*> CharacterUILayer::LiveOverlays() const {
  std::vector<CharacterOverlayUI*> live;
  for (const auto& child : children)
    if (CharacterOverlayUI* ui = child.Get(); ui && ui->GetNode().Parent() == &GetNode()) live.push_back(ui);
  return live;
}

void CharacterUILayer::OnLateFrame() {
  std::scoped_lock guard(lock);
  Reorder();
  std::vector<CharacterOverlayUI*> live = LiveOverlays();
  // The local hero's picture, and the stack of its name and bar.
  std::optional<Platform::Rect> hero;
  // These go to SpreadWords as places already taken, so words avoid the hero just as they avoid
  // each other.
  std::vector<Platform::Rect> heroParts;
  for (CharacterOverlayUI* ui : live) {
    if (ui->Style() != Style::Player) continue;
    // Assigns and tests in one step. Without a picture `hero` stays empty, which makes
    // FadeBarsOverTheHero clear the fade on the bars it visits.
    if ((hero = ui->PictureOnScreen())) heroParts.push_back(*hero);
    if (auto* stack = ui->healthbarContainer ? ui->healthbarContainer->Find<Platform::UiRect>() : nullptr)
      heroParts.push_back(stack->ScreenRect());
    break;
  }
  FadeBarsOverTheHero(live, hero);
  SpreadWords(live, std::move(heroParts));
}

void CharacterUILayer::Reorder() {
  std::scoped_lock guard(lock);
  std::vector<CharacterOverlayUI*> live = LiveOverlays();
  // The sort is stable so that overlays at equal height keep their order from frame to frame
  // instead of flickering over one another. With heights 300, 120 and 200, the last being the
  // hero's, the sort gives 300, 200, 120 and the partition below then gives 300, 120, 200.
  std::stable_sort(live.begin(), live.end(), [](CharacterOverlayUI* a, CharacterOverlayUI* b) {
    return a->GetNode().LocalPosition().Y > b->GetNode().LocalPosition().Y;
  });
  // The player follows the own hero's bar through the fight: no other bar may cover it.
  std::stable_partition(live.begin(), live.end(), [](CharacterOverlayUI* ui) { return ui->Style() != Style::Player; });
  for (size_t i = 0; i < live.size(); ++i) live[i]->GetNode().SetSiblingIndex(i);
}

void CharacterUILayer::FadeBarsOverTheHero(const std::vector<CharacterOverlayUI*>& live,
                                           std::optional<Platform::Rect> hero) {
  for (CharacterOverlayUI* ui : live) {
    CharacterHealthbar* bar = ui->Healthbar();
    if (!bar || ui->Style() == Style::Player) continue;
    auto* rect = bar->GetNode().Find<Platform::UiRect>();
    // Set on every pass, to true or false, so a bar regains its full look as soon as it leaves the
    // picture, is hidden, or the hero has no picture.
    bar->SetFaded(hero && rect && bar->GetNode().ActiveInHierarchy() && Overlap(rect->ScreenRect(), *hero));
  }
}

// `taken` is passed by value because it grows here with each word that gets its place.
void CharacterUILayer::SpreadWords(const std::vector<CharacterOverlayUI*>& live, std::vector<Platform::Rect> taken) {
  // Words already on show keep their places; each new one, in draw order, goes up past what it would cover.
  std::vector<CharacterInfoTicker*> fresh;
  for (CharacterOverlayUI* ui : live) {
    CharacterInfoTicker* ticker = ui->Ticker();
    if (!ticker || !ticker->Enabled()) continue;
    if (ticker->NeedsPlace()) {
      fresh.push_back(ticker);
    } else if (auto word = ticker->WordOnScreen()) {
      taken.push_back(*word);
    }
  }
  for (CharacterInfoTicker* ticker : fresh) {
    std::optional<Platform::Rect> word = ticker->WordOnScreen();
    if (!word) {
      // A word with no rectangle still has to be marked placed, or it would come back as new on
      // the next frame.
      ticker->Raise(0);
      continue;
    }
    double start = word->Y;
    // Each pass clears one word and moves above it; a word can rise past each of the others at most once.
    for (size_t pass = 0; pass <= taken.size(); ++pass) {
      auto covered = std::find_if(taken.begin(), taken.end(), [&](const auto& other) { return Overlap(*word, other); });
      if (covered == taken.end()) break;
      // The new height may run into another rectangle, so the next pass checks them all again. A
      // word at 100 that covers one whose top is at 110 moves to 112; at 0.5 canvas units per
      // pixel, those 12 pixels become a raise of 6.
      word->Y = covered->Top() + WordGap;
    }
    ticker->Raise(static_cast<float>((word->Y - start) * ticker->UnitsPerPixel()));
    taken.push_back(*word);
  }
}

}  // namespace Orrindel::Client
