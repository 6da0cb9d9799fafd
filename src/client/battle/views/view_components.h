// Registers the components of the character views with the template system, once.
#pragma once

namespace Orrindel::Client {

void RegisterViewComponents();

}  // namespace Orrindel::Client
