// Registers the developer tools' component types with the template system, and gives the options screen and
// the battle menu their ways to open the tools; idempotent. Each tool checks the build itself, so nothing of
// this is reachable outside a development build.
#pragma once

namespace Orrindel::Client {

void RegisterDeveloperTools();

}  // namespace Orrindel::Client
