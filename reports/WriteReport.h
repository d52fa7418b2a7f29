// The course of both File commands: open the report file, write its lines,
// close it, then confirm with an information message. A file that cannot be
// written is reported in an error message instead; the command ends there,
// with nothing on disk damaged, and the program goes on.
#pragma once

#include <string_view>
#include <vector>

#include "IoWindow.h"
#include "ReportFile.h"
#include "ReportLine.h"

namespace zavok {

void WriteReport(std::string_view fileName, ReportFileMode mode,
                 const std::vector<ReportLine>& lines, std::string_view confirmation,
                 IoWindow& window);

}  // namespace zavok
