// Converts a synchronized action's payload to the room's parameter table and back. Each of the payload's kinds
// has exactly one room kind (a null string travels as null), so nothing converts on the way.
#pragma once

#include "common/simulation/actions/operation_data.h"
#include "platform/net/net_value.h"

namespace Orrindel::Client {

Platform::ParameterTable ToParameterTable(const Common::OperationData& data);
// Throws FormatError for a value of a kind that no payload holds.
Common::OperationData ToOperationData(const Platform::ParameterTable& table);

}  // namespace Orrindel::Client
