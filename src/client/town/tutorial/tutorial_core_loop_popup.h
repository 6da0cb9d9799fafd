// The popup that closes the tutorial: what to do next in the game, with the quest giver. Its texts and close
// button are authored; the tutorial controller opens it when the last step ends.
#pragma once

#include <tuple>

#include "client/framework/ui/ui_popup.h"

namespace Orrindel::Client {

class TutorialCoreLoopPopup : public UIPopup {
 public:
  Platform::Handle<Platform::Node> npcPreview;

  static constexpr auto Fields() {
    return std::tuple_cat(UIPopup::Fields(), std::tuple{Field{"npcPreview", &TutorialCoreLoopPopup::npcPreview}});
  }

  void OnClose() { Close(); }
};

}  // namespace Orrindel::Client
