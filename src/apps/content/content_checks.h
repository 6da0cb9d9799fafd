// The content build's checks: each row of the table looks at the packed content as the client will see it
// and reports every reference that leads nowhere as "file: path: what is wrong". A new kind of check is one
// more row; a new kind of tuning reference is one more line of the pack layout's "references".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/content/pack_layout.h"
#include "platform/assets/assets.h"
#include "platform/assets/bundle.h"

namespace Orrindel::ContentTool {

struct CheckContext {
  const PackLayout& Layout;
  // Every content file by its path under content/, with its bytes: what the references are read from.
  const std::map<std::string, std::string>& Files;
  // Asset name to bundle name: the asset manifest.
  const std::map<std::string, std::string>& Manifest;
  Platform::Assets& Assets;  // over the packed built-in resources
  const std::map<std::string, std::shared_ptr<Platform::Bundle>>& Bundles;
  std::vector<std::string>& Errors;
};

struct ContentCheck {
  const char* Name;
  void (*Run)(CheckContext&);
};

const std::vector<ContentCheck>& ContentChecks();

// Runs every check; the errors, in the table's order.
std::vector<std::string> RunContentChecks(const PackLayout& layout, const std::map<std::string, std::string>& files,
                                          const std::map<std::string, std::string>& manifest, Platform::Assets& assets,
                                          const std::map<std::string, std::shared_ptr<Platform::Bundle>>& bundles);

}  // namespace Orrindel::ContentTool
