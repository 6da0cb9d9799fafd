// Converts a synchronized action's payload to a room event's parameter table and back, on the server's side of
// the room. Each payload kind has exactly one room kind (a null string travels as null), so nothing converts on
// the way and a value of another kind is refused.
#pragma once

#include "common/simulation/actions/operation_data.h"
#include "platform/net/net_value.h"

namespace Orrindel::Server {

Platform::ParameterTable ToParameterTable(const Common::OperationData& data);
// Throws FormatError for a value of a kind that no payload holds.
Common::OperationData ToOperationData(const Platform::ParameterTable& table);

}  // namespace Orrindel::Server
