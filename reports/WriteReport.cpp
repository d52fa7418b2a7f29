/*
 * Writes the report file, then shows one message: the error's text or the confirmation.
 */
#include "WriteReport.h"

namespace zavok {

void WriteReport(std::string_view fileName, ReportFileMode mode, std::string_view bytes,
                 std::string_view confirmation, IoWindow& window) {
  try {
    WriteReportFile(fileName, mode, bytes);
  } catch (const ReportFileError& error) {
    window.ShowMessage(MessageKind::Error, error.what());
    // Without this return the confirmation would follow the error message.
    return;
  }
  window.ShowMessage(MessageKind::Information, confirmation);
}

}  // namespace zavok
