// The layout of a card's details overlay (a skill's or an item's) when it shows the card alone, without the side
// panel of buttons: the card moves to the middle of the screen, and the close button, which otherwise stands on
// the side panel's corner, to just beside the card's top right corner.
#pragma once

namespace Orrindel::Platform {
class Node;
}

namespace Orrindel::Client {

// `overlay` is the overlay's root, with its "Card" and "Close" children as the details templates have them.
void LayOutCardAlone(Platform::Node& overlay);

}  // namespace Orrindel::Client
