// A report file left open, because something failed between its open and
// its close, is taken back: the disk holds what it held before the open.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ReportFile.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::Entries;
using test::FileBytes;
using test::PutFile;

class AbandonedReportFile : public test::InTemporaryDirectory {
 protected:
  // Opens, writes a line, and lets the file go without closing it.
  static void Abandon(ReportFileMode mode) {
    ReportFile file = OpenReportFile("report.txt", mode);
    WriteReportLine(file, {TextItem{"half a report"}}, '.');
  }
};

TEST_F(AbandonedReportFile, AppendCutsBackToTheEarlierLength) {
  PutFile("report.txt", "earlier");
  Abandon(ReportFileMode::Append);
  EXPECT_EQ(FileBytes("report.txt"), "earlier");
}

TEST_F(AbandonedReportFile, AppendRemovesTheFileItCreated) {
  Abandon(ReportFileMode::Append);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(AbandonedReportFile, RewriteLeavesTheOldFileAndNoTemporaryFile) {
  PutFile("report.txt", "earlier");
  Abandon(ReportFileMode::Rewrite);
  EXPECT_EQ(FileBytes("report.txt"), "earlier");
  EXPECT_EQ(Entries(), std::vector<std::string>{"report.txt"});
}

TEST(ReportFileError, NamesTheFileAndTheReason) {
  try {
    OpenReportFile("/", ReportFileMode::Append);
    FAIL() << "opened a directory";
  } catch (const ReportFileError& error) {
    EXPECT_EQ(error.what(), std::string("/ could not be written: ") + std::strerror(EISDIR));
  }
}

}  // namespace
}  // namespace zavok
