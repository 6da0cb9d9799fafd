// Registers the component types of the battle presentation with the template reader; idempotent.
#pragma once

namespace Orrindel::Client {
void RegisterBattleComponents();
}
