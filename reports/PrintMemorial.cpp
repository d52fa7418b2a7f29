/*
 * Formats the record as one memorial, using the window's decimal separator, and has WriteReport
 * append it to the memorial file and confirm.
 */
#include "PrintMemorial.h"

#include "Memorial.h"
#include "WriteReport.h"

namespace zavok {

void PrintMemorial(const FootingDesign& record, IoWindow& window) {
  WriteReport("ZAVOK-Memorial.txt", ReportFileMode::Append,
              MemorialText(record, window.DecimalSeparator()),
              "The ZAVOK-Memorial.txt file was wrote in append mode", window);
}

}  // namespace zavok
