#include "server/api/endpoint_table.h"

#include <array>

#include "server/api/handshake_endpoints.h"
#include "server/api/maintenance.h"

namespace Orrindel::Server {

namespace {

const std::array kEndpoints = {
    Endpoint{"GET", "utils/versions/{0}", &ApplicationHandshake},
    Endpoint{"POST", "handshake", &GameHandshake},
    Endpoint{"GET", "utils/maintenance/check", &CheckForMaintenance},
};

}  // namespace

std::span<const Endpoint> EndpointTable() { return kEndpoints; }

}  // namespace Orrindel::Server
