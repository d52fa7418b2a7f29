// What only an ordinary user meets, since root may write any file and any
// folder: a read-only file, and a folder the user may not write. As root
// these tests skip; CTest runs them again as the user nobody (see
// CMakeLists.txt), in folders of that user's own.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::CouldNotWrite;
using test::Entries;
using test::FileBytes;
using test::kEarlier;
using test::kFile;
using test::kNew;
using test::PutFile;
using test::Write;

const std::string kRefused = CouldNotWrite(kFile, std::strerror(EACCES));

class AsOrdinaryUser : public test::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    if (geteuid() == 0) GTEST_SKIP() << "root passes every permission check";
  }
  void TearDown() override {
    chmod(Directory().c_str(), 0755);  // so that the folder can be removed
    InTemporaryDirectory::TearDown();
  }
  static void MakeFolderReadOnly() { ASSERT_EQ(chmod(".", 0555), 0); }
};

// The folder would let a new file take its name; the file's own mode says no.
TEST_F(AsOrdinaryUser, ReadOnlyFileIsNotRewritten) {
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chmod(kFile, 0444), 0);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), kRefused);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// No new file can be made beside it, but the file itself may be written.
TEST_F(AsOrdinaryUser, FileInAFolderItMayNotWriteIsRewrittenInPlace) {
  PutFile(kFile, kEarlier);
  struct stat before {};
  ASSERT_EQ(stat(kFile, &before), 0);
  MakeFolderReadOnly();
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(FileBytes(kFile), kNew);
  struct stat after {};
  ASSERT_EQ(stat(kFile, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

TEST_F(AsOrdinaryUser, FolderItMayNotWriteTakesNoNewFile) {
  MakeFolderReadOnly();
  for (const test::Mode& m : test::kModes) EXPECT_EQ(Write(kFile, m.mode), kRefused) << m.name;
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

TEST_F(AsOrdinaryUser, FileInAFolderItMayNotWriteIsAppended) {
  PutFile(kFile, kEarlier);
  MakeFolderReadOnly();
  EXPECT_EQ(Write(kFile, ReportFileMode::Append), "");
  EXPECT_EQ(FileBytes(kFile), kEarlier + kNew);
}

}  // namespace
}  // namespace zavok
