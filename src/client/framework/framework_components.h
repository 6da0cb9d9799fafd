// Registers the framework's component types with the template system; idempotent.
#pragma once

namespace Orrindel::Client {

void RegisterFrameworkComponents();

}  // namespace Orrindel::Client
