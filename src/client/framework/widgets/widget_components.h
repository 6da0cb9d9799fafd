// Registers the widget and audio components with the template system; called by the framework's registration.
#pragma once

namespace Orrindel::Client {

void RegisterWidgetComponents();

}  // namespace Orrindel::Client
