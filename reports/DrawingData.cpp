#include "DrawingData.h"

#include <vector>

#include "ReportLine.h"

namespace zavok {
namespace {

// The order is the drawing routine's: counts before spacings, not the
// count and spacing of one direction together as in the main window.
std::vector<ReportLine> Lines(const FootingDesign& record) {
  const ReportNumber values[] = {record.B,     record.L,     record.bc, record.lc, record.hc, record.h, record.d,
                                 record.fibcm, record.filcm, record.Nb, record.Nl, record.sb, record.sl};
  std::vector<ReportLine> lines;
  for (const ReportNumber& value : values) lines.push_back({PlainNumberItem{value}});
  return lines;
}

}  // namespace

std::string DrawingDataText(const FootingDesign& record, char separator) {
  return ReportBytes(Lines(record), separator);
}

}  // namespace zavok
