#include "client/town/town_components.h"

#include "client/town/hub/hub_components.h"
#include "client/town/story/dialog_participant.h"
#include "client/town/story/dialog_sequence_ui.h"
#include "client/town/story/story_sequence_ui.h"
#include "client/town/tutorial/tutorial_arrow.h"
#include "client/town/tutorial/tutorial_button_suppressor.h"
#include "client/town/tutorial/tutorial_core_loop_popup.h"
#include "client/town/tutorial/tutorial_message_popup.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterTownComponents() {
  using Platform::ComponentTypes;
  if (ComponentTypes::Find("TutorialMessagePopup")) return;
  ComponentTypes::Add<TutorialMessagePopup>("TutorialMessagePopup")
      .Method("OnButtonClick", &TutorialMessagePopup::OnButtonClick)
      .Method("OnDebugButtonClick", &TutorialMessagePopup::OnDebugButtonClick);
  ComponentTypes::Add<TutorialCoreLoopPopup>("TutorialCoreLoopPopup")
      .Method("OnClose", &TutorialCoreLoopPopup::OnClose);
  ComponentTypes::Add<TutorialArrow>("TutorialArrow");
  ComponentTypes::Add<TutorialArrowTarget>("TutorialArrowTarget");
  ComponentTypes::Add<TutorialButtonSuppressor>("TutorialButtonSuppressor");
  ComponentTypes::Add<StorySequenceUI>("StorySequenceUI").Method("OnPress", &StorySequenceUI::OnPress);
  ComponentTypes::Add<DialogSequenceUI>("DialogSequenceUI").Method("OnPress", &DialogSequenceUI::OnPress);
  ComponentTypes::Add<DialogParticipant>("DialogParticipant");
  RegisterTownHubComponents();
}

}  // namespace Orrindel::Client
