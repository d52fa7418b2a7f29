#include "ReportFile.h"

#include <csignal>

#include "WriteModes.h"

namespace zavok {

void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes,
                     const SystemCalls& calls) {
  Writing w{name, bytes, calls};
  if (mode == ReportFileMode::Append) {
    AppendFile(w);
  } else {
    ReplaceFile(w);
  }
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace zavok
