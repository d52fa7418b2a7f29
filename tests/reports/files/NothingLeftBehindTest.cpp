// A command that is killed, or that meets a folder which lets no name be
// removed, leaves nothing in the folder but the file as it was, or as the
// command wrote it: no empty file, no temporary file.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::After;
using test::Entries;
using test::FileBytes;
using test::kEarlier;
using test::kFile;
using test::kNew;
using test::PutFile;
using test::Write;

// Where the child tells the test that it has reached the call at which it
// is killed.
int reached = -1;

[[noreturn]] void Reached() {
  static_cast<void>(write(reached, "!", 1));
  for (;;) pause();
}
ssize_t KilledInTheWrite(int, const void*, std::size_t) { Reached(); }
int KilledInTheFlush(int) { Reached(); }

// The command is killed (kill -9, or the power goes) in the write or the
// flush of its new text.
struct Kill {
  const char* name;
  ReportFileMode mode;
  bool fileThere;
  bool inTheFlush;  // else in the write
};

void PrintTo(const Kill& row, std::ostream* out) { *out << row.name; }

class KilledCommand : public test::InTemporaryDirectory, public testing::WithParamInterface<Kill> {};

TEST_P(KilledCommand, LeavesOnlyTheFileAsItWas) {
  const Kill& row = GetParam();
  if (row.fileThere) PutFile(kFile, kEarlier);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    reached = ends[1];
    SystemCalls calls;
    if (row.inTheFlush) {
      calls.fsync = KilledInTheFlush;
    } else {
      calls.write = KilledInTheWrite;
    }
    WriteReportFile(kFile, row.mode, kNew, calls);
    _exit(1);
  }
  close(ends[1]);
  char byte = 0;
  ASSERT_EQ(read(ends[0], &byte, 1), 1) << "the command ended before the call";
  close(ends[0]);
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  if (row.fileThere) {
    EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
    EXPECT_EQ(FileBytes(kFile), kEarlier);
  } else {
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledCommand,
    testing::Values(Kill{"RewriteInTheWrite", ReportFileMode::Rewrite, true, false},
                    Kill{"RewriteInTheFlush", ReportFileMode::Rewrite, true, true},
                    Kill{"NewFileInTheWrite", ReportFileMode::Rewrite, false, false},
                    Kill{"NewMemorialInTheFlush", ReportFileMode::Append, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

// A folder where names may be made but none removed or renamed (chattr +a),
// such as an archive of reports: an existing file is rewritten in place, a
// new one is made, and nothing else appears.
class AppendOnlyFolder : public test::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "only root may mark a folder append-only";
    PutFile(kFile, kEarlier);
    if (SetFlags(FS_APPEND_FL) != 0) {
      GTEST_SKIP() << "no append-only folders here: " << std::strerror(errno);
    }
    flagged_ = true;
  }
  void TearDown() override {
    if (flagged_) {
      EXPECT_EQ(SetFlags(0), 0);
    }
    InTemporaryDirectory::TearDown();
  }

 private:
  static int SetFlags(int flags) {
    const int folder = open(".", O_RDONLY | O_DIRECTORY);
    const int result = ioctl(folder, FS_IOC_SETFLAGS, &flags);
    close(folder);
    return result;
  }
  bool flagged_ = false;
};

TEST_F(AppendOnlyFolder, TakesNewFilesAndRewritesInPlace) {
  struct stat before {};
  ASSERT_EQ(stat(kFile, &before), 0);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(Write(kFile, ReportFileMode::Append), "");
  EXPECT_EQ(Write("new-drawing.txt", ReportFileMode::Rewrite), "");
  EXPECT_EQ(Write("new-memorial.txt", ReportFileMode::Append), "");
  struct stat after {};
  ASSERT_EQ(stat(kFile, &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(FileBytes(kFile), kNew + kNew);
  EXPECT_EQ(FileBytes("new-drawing.txt"), kNew);
  EXPECT_EQ(FileBytes("new-memorial.txt"), kNew);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"new-drawing.txt", "new-memorial.txt", kFile}));
}

}  // namespace
}  // namespace zavok
