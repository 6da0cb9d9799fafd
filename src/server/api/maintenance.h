// The maintenance record, as the maintenance check answers it and as every reply carries it during
// maintenance (503, inside "data").
#pragma once

#include "base/json.h"
#include "server/api/api_request.h"

namespace Orrindel::Server {

Json MaintenanceJson(const MaintenanceWindow& window);

// GET utils/maintenance/check
Json CheckForMaintenance(ApiRequest& request);

}  // namespace Orrindel::Server
