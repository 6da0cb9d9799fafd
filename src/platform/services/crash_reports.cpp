/*
 * Passes a report through two conditions, then logs it and stores it in one process-wide object.
 */
#include "platform/services/crash_reports.h"

#include "base/log.h"

namespace Orrindel::Platform {

CrashReports& CrashReports::Current() {
  static CrashReports service;
  return service;
}

void CrashReports::Start(const std::string& id) { appId = id; }

bool CrashReports::Report(const std::string& error, const std::string& trace) {
  if (!IsStarted() || NextOutcome != ServiceOutcome::Succeed) return false;
  Log::Error("Crash report: {}\n{}", error, trace);
  // Reports() gives the error text alone; the trace is in the log.
  reports.push_back(error);
  return true;
}

}  // namespace Orrindel::Platform
