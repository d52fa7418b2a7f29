// What only an ordinary user meets, since root may write any file and any
// folder: a read-only drawing file, and a folder the user may not write.
// As root these tests skip; CTest runs them again as the user nobody (see
// CMakeLists.txt), in folders of that user's own.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "DrawingData.h"
#include "Memorial.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::Entries;
using test::FileBytes;
using test::Message;
using test::kDrawingFile;
using test::kMemorialFile;
using test::PutFile;

Message Refused(const char* file) {
  return {MessageKind::Error, std::string(file) + " could not be written: " + std::strerror(EACCES)};
}

class AsOrdinaryUser : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    if (geteuid() == 0) GTEST_SKIP() << "root passes every permission check";
    Calc();
  }
  void TearDown() override {
    chmod(Directory().c_str(), 0755);  // so that the folder can be removed
    ReportTest::TearDown();
  }
  static void MakeFolderReadOnly() { ASSERT_EQ(chmod(".", 0555), 0); }
};

// The folder would let a new file take its name; the file's own mode says no.
TEST_F(AsOrdinaryUser, ReadOnlyDrawingFileIsNotRewritten) {
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chmod(kDrawingFile, 0444), 0);
  PrintLispFile(record, window);
  EXPECT_EQ(window.messages, std::vector<Message>{Refused(kDrawingFile)});
  EXPECT_EQ(FileBytes(kDrawingFile), test::kEarlierText);
  EXPECT_EQ(Entries(), std::vector<std::string>{kDrawingFile});
}

// No new file can be made beside it, but the file itself may be written.
TEST_F(AsOrdinaryUser, DrawingFileInAFolderItMayNotWriteIsRewrittenInPlace) {
  PutFile(kDrawingFile, test::kEarlierText);
  struct stat before {};
  ASSERT_EQ(stat(kDrawingFile, &before), 0);
  MakeFolderReadOnly();
  PrintLispFile(record, window);
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Information,
                                                    "The ZAVOK-PrintL.txt file was wrote in "
                                                    "output mode"}}));
  EXPECT_EQ(FileBytes(kDrawingFile), DrawingDataText(record, '.'));
  struct stat after {};
  ASSERT_EQ(stat(kDrawingFile, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(Entries(), std::vector<std::string>{kDrawingFile});
}

TEST_F(AsOrdinaryUser, FolderItMayNotWriteTakesNoNewFile) {
  MakeFolderReadOnly();
  PrintLispFile(record, window);
  PrintMemorial(record, window);
  EXPECT_EQ(window.messages,
            (std::vector<Message>{Refused(kDrawingFile), Refused(kMemorialFile)}));
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(AsOrdinaryUser, MemorialInAFolderItMayNotWriteIsAppended) {
  PutFile(kMemorialFile, test::kEarlierText);
  MakeFolderReadOnly();
  PrintMemorial(record, window);
  EXPECT_EQ(window.messages, (std::vector<Message>{{MessageKind::Information,
                                                    "The ZAVOK-Memorial.txt file was wrote in "
                                                    "append mode"}}));
  EXPECT_EQ(FileBytes(kMemorialFile), test::kEarlierText + MemorialText(record, '.'));
}

}  // namespace
}  // namespace zavok
