// The writer with one of its system calls failing as a real file system
// seldom fails on demand: whatever fails, the file keeps at least what it
// held before, nothing else is left in the folder, and the error names it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::Entries;
using test::FileBytes;
using test::kEarlier;
using test::kFile;
using test::kNew;
using test::PutFile;

struct stat StatusOf(const char* name) {
  struct stat status {};
  EXPECT_EQ(stat(name, &status), 0) << name;
  return status;
}

std::string Reason(int error) { return std::string(kFile) + " could not be written: " + std::strerror(error); }

// Faults that a test sets before it writes; the calls read them.
bool bytesWentOut;
int writes;                 // how many writes were asked for
int (*onFirstSizeQuery)();  // runs at the first size query, if set
void (*onFirstWrite)();     // runs at the first write, if set

int FailingSizeQuery(int, struct stat*) {
  errno = EIO;
  return -1;
}
// The size can be read until the first bytes went out.
int SizeQueryFailingAfterAWrite(int fd, struct stat* status) {
  return bytesWentOut ? FailingSizeQuery(fd, status) : fstat(fd, status);
}
int SizeQueryWithAnEvent(int fd, struct stat* status) {
  if (onFirstSizeQuery) std::exchange(onFirstSizeQuery, nullptr)();
  return fstat(fd, status);
}
// Half the bytes go out, then the disk is full.
ssize_t HalfAWrite(int fd, const void* bytes, std::size_t size) {
  if (bytesWentOut) {
    errno = ENOSPC;
    return -1;
  }
  bytesWentOut = true;
  return write(fd, bytes, size / 2);
}
// The first write finds no room; a later one finds the room it needs.
ssize_t FirstWriteFindsNoRoom(int fd, const void* bytes, std::size_t size) {
  if (!std::exchange(bytesWentOut, true)) {
    errno = ENOSPC;
    return -1;
  }
  return write(fd, bytes, size);
}
// The first write goes out whole; the disk fails at the next one.
ssize_t SecondWriteFails(int fd, const void* bytes, std::size_t size) {
  if (std::exchange(bytesWentOut, true)) {
    errno = EIO;
    return -1;
  }
  return write(fd, bytes, size);
}
// The tail goes out, then half the head over the old text, then the disk fails.
ssize_t HeadHalfWritten(int fd, const void* bytes, std::size_t size) {
  switch (++writes) {
    case 1: return write(fd, bytes, size);
    case 2: return write(fd, bytes, size / 2);
    default: errno = EIO; return -1;
  }
}
ssize_t WriteWithAnEvent(int fd, const void* bytes, std::size_t size) {
  if (onFirstWrite) std::exchange(onFirstWrite, nullptr)();
  return write(fd, bytes, size);
}
ssize_t WriteFailingTooLarge(int, const void*, std::size_t) {
  errno = EFBIG;
  return -1;
}
int FailingFlush(int) {
  errno = EIO;
  return -1;
}
int CutRefused(int, off_t) {
  errno = EPERM;
  return -1;
}
int OwnerRefused(int, uid_t, gid_t) {
  errno = EPERM;
  return -1;
}

class FailingCall : public test::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    bytesWentOut = false;
    writes = 0;
    onFirstSizeQuery = nullptr;
    onFirstWrite = nullptr;
  }

  // Writes kNew, expecting the error given, or the whole message.
  void WriteExpecting(ReportFileMode mode, int error) { WriteExpecting(mode, Reason(error)); }
  void WriteExpecting(ReportFileMode mode, const std::string& message) {
    EXPECT_EQ(test::Write(kFile, mode, kNew, calls), message);
  }

  SystemCalls calls;
};

class FailingCallInBothModes : public FailingCall,
                               public testing::WithParamInterface<ReportFileMode> {};

// The size at the open cannot be read: nothing is written, nothing cut.
TEST_P(FailingCallInBothModes, SizeQueryFailsAtTheOpen) {
  PutFile(kFile, kEarlier);
  calls.fstat = FailingSizeQuery;
  WriteExpecting(GetParam(), EIO);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// The text went out but cannot be flushed to the disk: taken back.
TEST_P(FailingCallInBothModes, FlushFails) {
  PutFile(kFile, kEarlier);
  calls.fsync = FailingFlush;
  WriteExpecting(GetParam(), EIO);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// The name keeps leading to another file: each time the command has the
// file open, a new one takes its name.
TEST_P(FailingCallInBothModes, NameThatKeepsChangingIsGivenUp) {
  PutFile(kFile, kEarlier);
  calls.fstat = [](int fd, struct stat* status) {
    PutFile("next.txt", kEarlier);
    std::rename("next.txt", kFile);
    return fstat(fd, status);
  };
  WriteExpecting(GetParam(), std::string(kFile) +
                                 " could not be written: its name kept leading to another file");
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// A missing file whose text cannot be written or flushed is not made: no
// empty or half file is left under its name.
TEST_P(FailingCallInBothModes, MissingFileIsNotMadeWhenItsTextFails) {
  using Faults = std::pair<ssize_t (*)(int, const void*, std::size_t), int (*)(int)>;
  for (const auto& [failingWrite, failingFlush] :
       {Faults{WriteFailingTooLarge, ::fsync}, Faults{::write, FailingFlush}}) {
    calls.write = failingWrite;
    calls.fsync = failingFlush;
    EXPECT_NE(test::Write(kFile, GetParam(), kNew, calls), "");
    EXPECT_EQ(Entries(), std::vector<std::string>{});
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FailingCallInBothModes,
                         testing::ValuesIn(std::vector<ReportFileMode>{ReportFileMode::Append,
                                                                       ReportFileMode::Rewrite}),
                         [](const auto& row) {
                           return row.param == ReportFileMode::Append ? "Append" : "Rewrite";
                         });

// The message of a failure whose `left` bytes could not be taken back.
std::string Left(int error, std::size_t left) {
  return Reason(error) + "; " + std::to_string(left) +
         " bytes of the new text could not be taken back and remain in the file";
}

// The append's half text stays where it cannot be cut (a file that may only
// grow, chattr +a), or where whether only its bytes follow cannot be told
// (the size cannot be read again): nothing before it is cut, and the
// message says what stays.
TEST_F(FailingCall, AppendSaysWhatItCouldNotTakeBack) {
  const std::pair<int (*)(int, struct stat*), int (*)(int, off_t)> ways[] = {
      {SizeQueryFailingAfterAWrite, ftruncate}, {fstat, CutRefused}};
  for (const auto& [sizeQuery, cut] : ways) {
    bytesWentOut = false;
    PutFile(kFile, kEarlier);
    calls.write = HalfAWrite;
    calls.fstat = sizeQuery;
    calls.ftruncate = cut;
    WriteExpecting(ReportFileMode::Append, Left(ENOSPC, kNew.size() / 2));
    EXPECT_EQ(FileBytes(kFile), kEarlier + kNew.substr(0, kNew.size() / 2));
  }
}

TEST_F(FailingCall, AppendCutsBackItsHalfText) {
  PutFile(kFile, kEarlier);
  calls.write = HalfAWrite;
  WriteExpecting(ReportFileMode::Append, ENOSPC);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
}

// Another copy of the program makes the missing file while this one writes
// its text into a new file of its own: this one appends to that file
// rather than take its name.
TEST_F(FailingCall, AppendToTheFileAnotherCopyMadeMeanwhile) {
  calls.write = WriteWithAnEvent;
  onFirstWrite = [] { WriteReportFile(kFile, ReportFileMode::Append, kEarlier); };
  WriteReportFile(kFile, ReportFileMode::Append, kNew, calls);
  EXPECT_EQ(FileBytes(kFile), kEarlier + kNew);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// The file is moved away between the open and the lock (another copy
// removing the file it made, or the user): the report follows the name.
TEST_F(FailingCall, AppendOpensAgainWhenTheNameLeadsElsewhereOnceLocked) {
  PutFile(kFile, kEarlier);
  calls.fstat = SizeQueryWithAnEvent;
  onFirstSizeQuery = [] { return std::rename(kFile, "moved.txt"); };
  WriteReportFile(kFile, ReportFileMode::Append, kNew, calls);
  EXPECT_EQ(FileBytes("moved.txt"), kEarlier);
  EXPECT_EQ(FileBytes(kFile), kNew);
}

// No room for a second copy beside the old file: the old one is written in
// place instead, as the same inode.
TEST_F(FailingCall, RewriteInPlaceWhenThereIsNoRoomForASecondCopy) {
  PutFile(kFile, kEarlier);
  const ino_t inode = StatusOf(kFile).st_ino;
  calls.write = FirstWriteFindsNoRoom;
  WriteReportFile(kFile, ReportFileMode::Rewrite, kNew, calls);
  EXPECT_EQ(FileBytes(kFile), kNew);
  EXPECT_EQ(StatusOf(kFile).st_ino, inode);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// A file of another user, which the new file cannot be made to belong to:
// written in place, it keeps its owner and group. Root may give files away,
// so the refusal is the test's.
TEST_F(FailingCall, RewriteInPlaceWhenTheOwnerCannotBeKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chown(kFile, 1234, 4321), 0);
  const ino_t inode = StatusOf(kFile).st_ino;
  calls.fchown = OwnerRefused;
  WriteReportFile(kFile, ReportFileMode::Rewrite, kNew, calls);
  EXPECT_EQ(FileBytes(kFile), kNew);
  const struct stat status = StatusOf(kFile);
  EXPECT_EQ(status.st_ino, inode);
  EXPECT_EQ(status.st_uid, 1234u);
  EXPECT_EQ(status.st_gid, 4321u);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// A failure of the write itself, as on a full disk, does not send the text
// into the old file: that would lose the old text too.
TEST_F(FailingCall, RewriteKeepsTheOldFileWhenTheNewTextCannotBeWritten) {
  PutFile(kFile, kEarlier);
  calls.write = WriteFailingTooLarge;
  WriteExpecting(ReportFileMode::Rewrite, EFBIG);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// The new file is complete but cannot take the old one's place, or cannot
// be given its mode: it goes, and the old file stays as it was. A refused
// mode (EPERM) is a road closed, and the old file is written in place.
struct SettlingFailure {
  const char* name;
  int (*renameat2)(int, const char*, int, const char*, unsigned);
  int (*fchmod)(int, mode_t);
  std::string message;
  std::string bytes;  // the file afterwards
};

void PrintTo(const SettlingFailure& row, std::ostream* out) { *out << row.name; }

int FailingRename(int, const char*, int, const char*, unsigned) {
  errno = EIO;
  return -1;
}
int FailingModeChange(int, mode_t) {
  errno = EIO;
  return -1;
}
int RefusedModeChange(int, mode_t) {
  errno = EPERM;
  return -1;
}

class NewFileFailing : public FailingCall, public testing::WithParamInterface<SettlingFailure> {};

TEST_P(NewFileFailing, LeavesNothingButTheOldFile) {
  const SettlingFailure& row = GetParam();
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chmod(kFile, 0640), 0);  // not the new file's 0600: its mode is changed
  calls.renameat2 = row.renameat2;
  calls.fchmod = row.fchmod;
  WriteExpecting(ReportFileMode::Rewrite, row.message);
  EXPECT_EQ(FileBytes(kFile), row.bytes);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, NewFileFailing,
    testing::Values(SettlingFailure{"RenameFails", FailingRename, ::fchmod, Reason(EIO), kEarlier},
                    SettlingFailure{"ModeChangeFails", ::renameat2, FailingModeChange, Reason(EIO),
                                    kEarlier},
                    SettlingFailure{"ModeChangeRefused", ::renameat2, RefusedModeChange, "", kNew}),
    [](const auto& row) { return std::string(row.param.name); });

// A file system without unnamed files and without a rename that refuses to
// replace (NFS): the new file is written under a temporary name, and while
// it is, a link to another file takes the missing file's name. The new file
// does not replace the link: the command writes the file the link leads to.
int NoUnnamedFiles(int folder, const char* name, int flags, mode_t mode) {
  if ((flags & O_TMPFILE) == O_TMPFILE) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return openat(folder, name, flags, mode);
}
int RenameThatMayReplace(int from, const char* old, int to, const char* name, unsigned flags) {
  if (flags != 0) {
    errno = EINVAL;
    return -1;
  }
  return renameat(from, old, to, name);
}

TEST_F(FailingCall, NewFileNeverTakesTheNameOfALinkMadeMeanwhile) {
  for (const test::Mode& m : test::kModes) {
    PutFile("target.txt", kEarlier);
    calls.openat = NoUnnamedFiles;
    calls.renameat2 = RenameThatMayReplace;
    calls.write = WriteWithAnEvent;
    onFirstWrite = [] { ASSERT_EQ(symlink("target.txt", kFile), 0); };
    WriteReportFile(kFile, m.mode, kNew, calls);
    EXPECT_EQ(FileBytes("target.txt"), test::After(m.mode, kEarlier)) << m.name;
    struct stat status {};
    ASSERT_EQ(lstat(kFile, &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << m.name;
    EXPECT_EQ(Entries(), (std::vector<std::string>{kFile, "target.txt"})) << m.name;
    ASSERT_EQ(unlink(kFile), 0);
  }
}

// A drawing file with a second hard link is rewritten in place. Its old
// text is shorter than the new one, so the new text's tail goes out first;
// where that does not fit, the old text stays whole.
struct InPlaceFailure {
  const char* name;
  ssize_t (*write)(int, const void*, std::size_t);
  int (*ftruncate)(int, off_t);
  std::string message;
  std::string bytes;  // the file afterwards
};

void PrintTo(const InPlaceFailure& row, std::ostream* out) { *out << row.name; }

const std::string kShortEarlier = "Old\r\n";
const std::size_t kTail = kNew.size() - kShortEarlier.size();

class RewriteInPlaceFailing : public FailingCall,
                              public testing::WithParamInterface<InPlaceFailure> {};

TEST_P(RewriteInPlaceFailing, KeepsTheOldTextOrSaysWhatIsLeft) {
  const InPlaceFailure& row = GetParam();
  PutFile(kFile, kShortEarlier);
  ASSERT_EQ(link(kFile, "other.txt"), 0);
  calls.write = row.write;
  calls.ftruncate = row.ftruncate;
  WriteExpecting(ReportFileMode::Rewrite, row.message);
  EXPECT_EQ(FileBytes(kFile), row.bytes);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"other.txt", kFile}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, RewriteInPlaceFailing,
    testing::Values(
        InPlaceFailure{"NoRoomForTheTail", HalfAWrite, ftruncate, Reason(ENOSPC), kShortEarlier},
        InPlaceFailure{"TailThatCannotBeCutBack", HalfAWrite, CutRefused,
                       Left(ENOSPC, kTail / 2), kShortEarlier + kNew.substr(kShortEarlier.size(), kTail / 2)},
        // The disk fails before the first old byte is written over: the
        // tail is taken back and the file is as it was.
        InPlaceFailure{"IoErrorBeforeTheOldText", SecondWriteFails, ftruncate, Reason(EIO),
                       kShortEarlier},
        // The one failure that cannot be foreseen: the old bytes are being
        // written over when the disk fails.
        InPlaceFailure{"IoErrorOverTheOldText", HeadHalfWritten, ftruncate,
                       Reason(EIO) + "; it is left incomplete",
                       kNew.substr(0, kShortEarlier.size() / 2) +
                           kShortEarlier.substr(kShortEarlier.size() / 2) +
                           kNew.substr(kShortEarlier.size())}),
    [](const auto& row) { return std::string(row.param.name); });

// The new file beside the old one gets the new text before it has the old
// file's mode: until then only its owner may read it, whatever the umask
// would allow.
TEST_F(FailingCall, RewriteKeepsTheNewFilePrivateUntilItHasTheOldMode) {
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chmod(kFile, 0600), 0);
  const test::Umask mask(0);
  static mode_t newFileMode;
  newFileMode = 0;
  static ino_t oldInode;
  oldInode = StatusOf(kFile).st_ino;
  calls.fstat = [](int fd, struct stat* status) {
    const int result = fstat(fd, status);
    if (result == 0 && status->st_ino != oldInode && newFileMode == 0) {
      newFileMode = status->st_mode & 07777;
    }
    return result;
  };
  WriteReportFile(kFile, ReportFileMode::Rewrite, kNew, calls);
  EXPECT_EQ(newFileMode, 0600u);
  EXPECT_EQ(FileBytes(kFile), kNew);
  EXPECT_EQ(StatusOf(kFile).st_mode & 07777, 0600u);
}

// A memorial file that the append makes is a new name in its folder, which
// is flushed too before the command confirms.
TEST_F(FailingCall, AppendFlushesTheFolderOfAFileItMakes) {
  static bool folderFlushed;
  folderFlushed = false;
  calls.fsync = [](int fd) {
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) folderFlushed = true;
    return fsync(fd);
  };
  WriteReportFile(kFile, ReportFileMode::Append, kNew, calls);
  EXPECT_TRUE(folderFlushed);
  EXPECT_EQ(FileBytes(kFile), kNew);
}

TEST(ReportFileError, NamesTheFileAndTheReason) {
  try {
    WriteReportFile("/", ReportFileMode::Append, kNew);
    FAIL() << "wrote into a directory";
  } catch (const ReportFileError& error) {
    EXPECT_EQ(error.what(), std::string("/ could not be written: ") + std::strerror(EISDIR));
  }
}

}  // namespace
}  // namespace zavok
