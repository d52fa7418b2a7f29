#include "DrawingData.h"

#include <vector>

#include "ReportLine.h"

namespace zavok {
namespace {

// The order is the drawing routine's: counts before spacings, not the
// count and spacing of one direction together as in the main window.
std::vector<ReportLine> Lines(const FootingDesign& fd) {
  const ReportNumber values[] = {fd.B,     fd.L,     fd.bc, fd.lc, fd.hc, fd.h, fd.d,
                                 fd.fibcm, fd.filcm, fd.Nb, fd.Nl, fd.sb, fd.sl};
  std::vector<ReportLine> lines;
  for (const ReportNumber& value : values) lines.push_back({PlainNumberItem{value}});
  return lines;
}

}  // namespace

std::string DrawingDataText(const FootingDesign& fd, char separator) {
  return ReportBytes(Lines(fd), separator);
}

}  // namespace zavok
