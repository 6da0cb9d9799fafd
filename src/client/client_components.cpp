#include "client/client_components.h"

#include "client/battle/battle_components.h"
#include "client/framework/framework_components.h"
#include "client/session/session_components.h"

namespace Orrindel::Client {

void RegisterClientComponents() {
  RegisterFrameworkComponents();
  RegisterSessionComponents();
  RegisterBattleComponents();
}

}  // namespace Orrindel::Client
