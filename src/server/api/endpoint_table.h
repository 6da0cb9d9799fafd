// Every REST endpoint of the server, in one table. To add one: write `Json Name(ApiRequest&)` in the file of its
// feature, and add a row here with its method and path.
#pragma once

#include <span>

#include "server/api/api_request.h"

namespace Orrindel::Server {

std::span<const Endpoint> EndpointTable();

}  // namespace Orrindel::Server
