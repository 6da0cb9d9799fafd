#include "client/collection/cards/card_details_layout.h"

#include "platform/scene/node.h"
#include "platform/ui/ui_rect.h"

namespace Orrindel::Client {
namespace {

// The close button's middle from the card's middle: clear of the full card's frame, which reaches past the
// card's slot, and level with its top.
constexpr Platform::Vec2 kCloseFromCard{358, 332};

}  // namespace

void LayOutCardAlone(Platform::Node& overlay) {
  Platform::Node* card = overlay.FindChild("Card");
  Platform::Node* close = overlay.FindChild("Close");
  auto* cardRect = card ? card->Find<Platform::UiRect>() : nullptr;
  auto* closeRect = close ? close->Find<Platform::UiRect>() : nullptr;
  if (!cardRect || !closeRect) return;
  cardRect->Offset.X = 0;
  cardRect->Apply();
  closeRect->Offset = cardRect->Offset + kCloseFromCard;
  closeRect->Apply();
}

}  // namespace Orrindel::Client
