// How a stand-in service answers its next request: as a working service would, with a failure, or as if the
// player had backed out of the service's own screen.
#pragma once

namespace Orrindel::Platform {

enum class ServiceOutcome { Succeed, Fail, Cancel };

}  // namespace Orrindel::Platform
