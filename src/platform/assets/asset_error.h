// A broken or missing asset: a template, picture, sound, theme or bundle that cannot be read. The message names
// the file and, for a template, the path inside it to the node, component and field at fault.
#pragma once

#include "base/error.h"

namespace Orrindel::Platform {

class AssetError : public VarnException {
 public:
  using VarnException::VarnException;
};

}  // namespace Orrindel::Platform
