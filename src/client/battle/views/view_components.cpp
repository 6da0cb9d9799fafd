/*
 * Adds the component types of the character views to the platform's table under fixed string
 * names, in one guarded step.
 */
#include "client/battle/views/view_components.h"

#include "client/battle/views/character_attachment.h"
#include "client/battle/views/character_view.h"
#include "client/battle/views/one_time_animation.h"
#include "client/battle/views/projectile.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterViewComponents() {
  using Platform::ComponentTypes;
  // CharacterView stands for the whole set: finding it means the four additions have been made.
  if (ComponentTypes::Find("CharacterView")) return;
  ComponentTypes::Add<CharacterView>("CharacterView");
  ComponentTypes::Add<CharacterAttachment>("CharacterAttachment");
  ComponentTypes::Add<OneTimeAnimation>("OneTimeAnimation");
  ComponentTypes::Add<Projectile>("Projectile");
}

}  // namespace Orrindel::Client
