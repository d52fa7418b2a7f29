/*
 * Sends a report write to AppendFile for Append and to ReplaceFile otherwise; the overload without
 * calls supplies a default SystemCalls, and IgnoreFileSizeSignal sets SIGXFSZ to be ignored.
 */
#include "ReportFile.h"

#include <csignal>

#include "FileSystem.h"

namespace zavok {

void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes,
                     const SystemCalls& calls) {
  if (mode == ReportFileMode::Append) {
    AppendFile(name, bytes, calls);
  } else {
    ReplaceFile(name, bytes, calls);
  }
}

void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes) {
  WriteReportFile(name, mode, bytes, SystemCalls{});
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace zavok
