/*
 * Makes the session's components known by name to the template system, along with the methods that
 * templates can bind, after the framework's own types.
 */
#include "client/session/session_components.h"

#include "client/content/texture_loader.h"
#include "client/framework/framework_components.h"
#include "client/session/bootstrap.h"
#include "client/session/loading_screen_status.h"
#include "platform/scene/component_types.h"

namespace Orrindel::Client {

void RegisterSessionComponents() {
  using Platform::ComponentTypes;
  RegisterFrameworkComponents();
  // Bootstrap is the first type added below, so finding it means an earlier call has already
  // registered this group.
  if (ComponentTypes::Find("Bootstrap")) return;
  ComponentTypes::Add<Bootstrap>("Bootstrap");
  ComponentTypes::Add<VarnSplashScreen>("VarnSplashScreen")
      .Method("AnimationFinished", &VarnSplashScreen::AnimationFinished);
  ComponentTypes::Add<PersistAcrossScenes>("PersistAcrossScenes");
  ComponentTypes::Add<LoadingScreenStatus>("LoadingScreenStatus")
      .Method("OnCancelButton", &LoadingScreenStatus::OnCancelButton);
  ComponentTypes::Add<TextureLoader>("TextureLoader");
}

}  // namespace Orrindel::Client
