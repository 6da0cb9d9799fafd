// Registers the battle's overlay, effect, summary and arena widget components with the template system.
#pragma once

namespace Orrindel::Client {

void RegisterBattleWidgetComponents();

}  // namespace Orrindel::Client
