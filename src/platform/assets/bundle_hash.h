// The content hash of a bundle: 128 bits over its files (each path and its bytes, in path order), as 32
// lower-case hexadecimal digits. The content build writes it into the platform's bundle list; a bundle that
// was downloaded is checked against it before anything is loaded from it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orrindel::Platform {

class ZipSource;

// (path inside the bundle, bytes), in any order.
std::string BundleContentHash(std::vector<std::pair<std::string, std::string>> files);
std::string BundleContentHash(const ZipSource& bundle);

}  // namespace Orrindel::Platform
