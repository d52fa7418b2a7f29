#include "ReportFile.h"

#include <csignal>

#include "FindFile.h"
#include "NewFile.h"
#include "WriteModes.h"

namespace zavok {
namespace {

// After this many looks at a name that kept leading to another file between
// the look and the open (a link swapped back and forth), a command gives up.
constexpr int kMostLooksAtTheName = 100;

}  // namespace

void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes,
                     const SystemCalls& calls) {
  Writing w{name, bytes, calls};
  for (int look = 0; look < kMostLooksAtTheName; ++look) {
    const FoundFile found = FindFile(name);
    if (!found.status) {
      const int error = MakeMissingFile(w, found);
      if (error == EEXIST) continue;  // a file took the name meanwhile: that one is written
      if (error != 0) throw CouldNotWrite(name, error);
      return;
    }
    if (mode == ReportFileMode::Append ? AppendTo(w, found) : Replace(w, found)) return;
  }
  throw CouldNotWrite(name, "its name kept leading to another file");
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace zavok
