/*
 * Formats the record as drawing-data text, using the window's decimal separator, and has
 * WriteReport rewrite the file with it and confirm.
 */
#include "PrintLispFile.h"

#include "DrawingData.h"
#include "WriteReport.h"

namespace zavok {

void PrintLispFile(const FootingDesign& record, IoWindow& window) {
  WriteReport("ZAVOK-PrintL.txt", ReportFileMode::Rewrite,
              DrawingDataText(record, window.DecimalSeparator()),
              "The ZAVOK-PrintL.txt file was wrote in output mode", window);
}

}  // namespace zavok
