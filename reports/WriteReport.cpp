#include "WriteReport.h"

namespace zavok {

void WriteReport(std::string_view fileName, ReportFileMode mode,
                 const std::vector<ReportLine>& lines, std::string_view confirmation,
                 IoWindow& window) {
  const char separator = window.DecimalSeparator();
  try {
    ReportFile file = OpenReportFile(fileName, mode);
    for (const ReportLine& line : lines) WriteReportLine(file, line, separator);
    CloseReportFile(file);
  } catch (const ReportFileError& error) {
    window.ShowMessage(MessageKind::Error, error.what());
    return;
  }
  window.ShowMessage(MessageKind::Information, confirmation);
}

}  // namespace zavok
