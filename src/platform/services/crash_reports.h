// The crash-reporting and beta-update service of development builds: started with the app's id, it keeps the
// reports it is given. A desktop has no such service, so this stand-in writes each report to the log and keeps
// it in memory; a report before the start, or while NextOutcome is not Succeed, is dropped as undelivered.
#pragma once

#include <string>
#include <vector>

#include "platform/services/service_outcome.h"

namespace Orrindel::Platform {

class CrashReports {
 public:
  static CrashReports& Current();

  void Start(const std::string& appId);
  bool IsStarted() const { return !appId.empty(); }
  // True when the report was taken.
  bool Report(const std::string& error, const std::string& trace);

  ServiceOutcome NextOutcome = ServiceOutcome::Succeed;
  const std::vector<std::string>& Reports() const { return reports; }
  void Reset() { *this = CrashReports(); }

 private:
  std::string appId;
  std::vector<std::string> reports;
};

}  // namespace Orrindel::Platform
