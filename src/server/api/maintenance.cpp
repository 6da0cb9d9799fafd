/*
 * Turns the server's maintenance window into the JSON that clients read, both for the explicit
 * check and for any caller holding a window.
 */
#include "server/api/maintenance.h"

namespace Orrindel::Server {

namespace {
// An unset date becomes null instead of a formatted time.
Json DateJson(DateTime date) { return date.IsSet() ? Json(date.ToIso8601()) : Json(nullptr); }
}  // namespace

Json MaintenanceJson(const MaintenanceWindow& window) {
  return Json(Json::Object{{"isPreparing", window.IsPreparing},
                           {"underMaint", window.UnderMaint},
                           {"startDate", DateJson(window.StartDate)},
                           {"stopDate", DateJson(window.StopDate)}});
}

Json CheckForMaintenance(ApiRequest& request) { return MaintenanceJson(request.Server.Maintenance); }

}  // namespace Orrindel::Server
