/*
 * Passes the shop's tutorial questions and events to the tutorial controller; when there is none,
 * the tutorial counts as inactive and events are dropped.
 */
#include "client/collection/shop/shop_links.h"

#include "client/town/tutorial/tutorial_controller.h"

namespace Orrindel::Client {

bool ShopLinks::IsTutorialActive() {
  TutorialController* tutorial = TutorialController::Instance();
  return tutorial && tutorial->IsTutorialActive();
}

void ShopLinks::SendTutorialEvent(std::string_view eventName, Object* sender, const std::any& data) {
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->SendEvent(eventName, sender, data);
}

}  // namespace Orrindel::Client
