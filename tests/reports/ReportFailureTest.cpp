// A report file that cannot be written: the command shows the error and
// nothing else, the program goes on with its window and record as they
// were, and whatever was on disk before stays whole.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::Entries;
using test::FileBytes;
using test::FileSizeLimit;
using test::PutFile;

class FailingReport : public test::ReportTest, public testing::WithParamInterface<test::Writer> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Calc();
    boxesBefore = window.boxes;
  }

  const char* File() const { return GetParam().file; }
  void Print() { GetParam().print(record, window); }

  // One error message that names the file and the system's reason, no
  // confirmation, and the window's boxes as they were.
  void ExpectReported(int error) const {
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].kind, MessageKind::Error);
    EXPECT_THAT(window.messages[0].text, testing::HasSubstr(File()));
    EXPECT_THAT(window.messages[0].text, testing::HasSubstr(std::strerror(error)));
    EXPECT_EQ(window.boxes, boxesBefore);
  }

  decltype(window.boxes) boxesBefore;
};

TEST_P(FailingReport, DirectoryWhereTheFileShouldBe) {
  ASSERT_EQ(mkdir(File(), 0755), 0);
  Print();
  ExpectReported(EISDIR);
  EXPECT_TRUE(std::filesystem::is_directory(File()));
  EXPECT_EQ(Entries(), std::vector<std::string>{File()});
}

TEST_P(FailingReport, CurrentDirectoryRemoved) {
  ASSERT_EQ(rmdir(Directory().c_str()), 0);
  Print();
  ExpectReported(ENOENT);
}

// The disk fills up after a few bytes of the new report.
TEST_P(FailingReport, WriteFailsPartWay) {
  const std::string earlier = "An earlier report\r\nkept whole\r\n";
  PutFile(File(), earlier);
  {
    FileSizeLimit limit(earlier.size() + 40);
    Print();
  }
  ExpectReported(EFBIG);
  EXPECT_EQ(FileBytes(File()), earlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{File()});
}

// With a second hard link the drawing file is written in place, where the
// new text's tail goes out first and is cut back when the limit stops it.
TEST_P(FailingReport, WriteFailsPartWayWithASecondHardLink) {
  const std::string earlier = "An earlier report\r\n";
  PutFile(File(), earlier);
  ASSERT_EQ(link(File(), "second-link.txt"), 0);
  {
    FileSizeLimit limit(earlier.size() + 40);
    Print();
  }
  ExpectReported(EFBIG);
  EXPECT_EQ(FileBytes(File()), earlier);
  EXPECT_EQ(Entries(), (std::vector<std::string>{File(), "second-link.txt"}));
}

TEST_P(FailingReport, WriteFailsPartWayIntoANewFile) {
  {
    FileSizeLimit limit(40);
    Print();
  }
  ExpectReported(EFBIG);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

// After a failure the next command works as ever.
TEST_P(FailingReport, NextCommandSucceeds) {
  {
    FileSizeLimit limit(40);
    Print();
  }
  window.messages.clear();
  Print();
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].kind, MessageKind::Information);
  EXPECT_EQ(Entries(), std::vector<std::string>{File()});
}

INSTANTIATE_TEST_SUITE_P(Writers, FailingReport, testing::ValuesIn(test::kWriters));

}  // namespace
}  // namespace zavok
