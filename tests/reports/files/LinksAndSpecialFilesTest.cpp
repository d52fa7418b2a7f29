// What stands at a report file's name need not be a plain file: a symbolic
// link (into the CAD program's folder, say), a file with other hard links,
// a FIFO, a device or a socket. Links are written through; anything that
// is not a regular file is refused before a byte goes out, without waiting
// for a reader.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::After;
using test::CouldNotWrite;
using test::Entries;
using test::FileBytes;
using test::kEarlier;
using test::kFile;
using test::kModes;
using test::kNew;
using test::Mode;
using test::PutFile;
using test::Write;

struct stat StatusOf(const char* name) {
  struct stat status {};
  EXPECT_EQ(lstat(name, &status), 0) << name;
  return status;
}

class Links : public test::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    ASSERT_EQ(mkdir("cad", 0755), 0);
  }
};

// report.txt -> cad/link -> drawing.txt, read from cad/: the target gets
// the new text, both links stay links, and no other file is left.
TEST_F(Links, ChainIsWrittenThroughToItsTarget) {
  for (const Mode& m : kModes) {
    PutFile("cad/drawing.txt", kEarlier);
    ASSERT_EQ(symlink("cad/link", kFile), 0);
    ASSERT_EQ(symlink("drawing.txt", "cad/link"), 0);
    EXPECT_EQ(Write(kFile, m.mode), "");
    EXPECT_EQ(FileBytes("cad/drawing.txt"), After(m.mode, kEarlier)) << m.name;
    EXPECT_TRUE(S_ISLNK(StatusOf(kFile).st_mode));
    EXPECT_TRUE(S_ISLNK(StatusOf("cad/link").st_mode));
    EXPECT_EQ(Entries("cad"), (std::vector<std::string>{"drawing.txt", "link"}));
    ASSERT_EQ(unlink(kFile), 0);
    ASSERT_EQ(unlink("cad/link"), 0);
  }
}

TEST_F(Links, RewriteThroughAnAbsoluteLink) {
  PutFile("cad/drawing.txt", kEarlier);
  ASSERT_EQ(symlink((Directory() / "cad/drawing.txt").c_str(), kFile), 0);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(FileBytes("cad/drawing.txt"), kNew);
  EXPECT_TRUE(S_ISLNK(StatusOf(kFile).st_mode));
}

// A file whose own name is as long as the file system allows, reached
// through a link: any name of the command's own beside it must be shorter.
TEST_F(Links, TargetWithTheLongestNameIsWritten) {
  const std::string target = "cad/" + std::string(250, 'x');
  for (const Mode& m : kModes) {
    PutFile(target.c_str(), kEarlier);
    ASSERT_EQ(symlink(target.c_str(), kFile), 0);
    EXPECT_EQ(Write(kFile, m.mode), "") << m.name;
    EXPECT_EQ(FileBytes(target.c_str()), After(m.mode, kEarlier)) << m.name;
    EXPECT_EQ(Entries("cad"), std::vector<std::string>{target.substr(4)});
    ASSERT_EQ(unlink(kFile), 0);
  }
}

// A link to a file that is gone (a share not mounted): nothing is made at
// its far end, and the message names the entry that is missing, as seen
// from the current folder.
struct DanglingChain {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // where, to what
  const char* missing;
};

void PrintTo(const DanglingChain& row, std::ostream* out) { *out << row.name; }

class DanglingLinks : public Links, public testing::WithParamInterface<DanglingChain> {};

TEST_P(DanglingLinks, NameTheMissingEntry) {
  for (const Mode& m : kModes) {
    for (const auto& [where, to] : GetParam().links) ASSERT_EQ(symlink(to, where), 0);
    EXPECT_EQ(Write(kFile, m.mode), CouldNotWrite(kFile, std::string("its link leads to ") +
                                                             GetParam().missing +
                                                             ", which does not exist"));
    EXPECT_EQ(Entries("cad"), std::vector<std::string>{}) << m.name;
    for (const auto& [where, to] : GetParam().links) ASSERT_EQ(unlink(where), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, DanglingLinks,
    testing::Values(DanglingChain{"MissingFile", {{kFile, "cad/missing.txt"}}, "cad/missing.txt"},
                    DanglingChain{"MissingFolder", {{kFile, "gone/missing.txt"}}, "gone"},
                    // The folder is reached through a link of its own.
                    DanglingChain{"MissingFileBehindAFolderLink",
                                  {{kFile, "cadlink/memo.txt"}, {"cadlink", "cad"}},
                                  "cad/memo.txt"}),
    [](const auto& row) { return std::string(row.param.name); });

// "cad/drawing.txt/" names a folder: the kernel says ENOTDIR for a file
// there, and so does the command, which writes nothing.
TEST_F(Links, TargetEndingInASlashAfterAFileIsNotAFolder) {
  PutFile("cad/drawing.txt", kEarlier);
  ASSERT_EQ(symlink("cad/drawing.txt/", kFile), 0);
  for (const Mode& m : kModes) {
    EXPECT_EQ(Write(kFile, m.mode), CouldNotWrite(kFile, std::strerror(ENOTDIR))) << m.name;
    EXPECT_EQ(FileBytes("cad/drawing.txt"), kEarlier);
  }
}

// While the commands run, another process swaps the name back and forth
// between a link to a missing file and a link to an existing one. Whatever
// moment each command meets, nothing is made at the missing end.
TEST_F(Links, ALinkSwappedWhileTheCommandsRunMakesNoFile) {
  PutFile("exists.txt", "");
  const pid_t swapper = fork();
  if (swapper == 0) {
    for (;;) {
      for (const char* target : {"missing.txt", "exists.txt"}) {
        if (symlink(target, "next") != 0 || rename("next", kFile) != 0) _exit(1);
      }
    }
  }
  ASSERT_GT(swapper, 0);
  std::vector<std::string> errors;
  for (int i = 0; i < 300; ++i) {
    for (const Mode& m : kModes) {
      if (std::string error = Write(kFile, m.mode); !error.empty()) errors.push_back(error);
    }
  }
  kill(swapper, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(swapper, &status, 0), swapper);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the swapper stopped by itself";
  EXPECT_FALSE(std::filesystem::exists("missing.txt"));
  for (const std::string& error : errors) {
    EXPECT_EQ(error, CouldNotWrite(kFile, "its link leads to missing.txt, which does not exist"));
  }
}

// A rename would leave the other name with the old text: both names get
// the new one, written over the old text, whether that was shorter or
// longer than the new.
TEST_F(Links, RewriteKeepsHardLinksTogether) {
  for (const std::string& earlier : {kEarlier, std::string(500, 'x')}) {
    PutFile(kFile, earlier);
    ASSERT_EQ(link(kFile, "cad/drawing.txt"), 0);
    const ino_t inode = StatusOf(kFile).st_ino;
    EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
    EXPECT_EQ(FileBytes(kFile), kNew);
    EXPECT_EQ(FileBytes("cad/drawing.txt"), kNew);
    EXPECT_EQ(StatusOf(kFile).st_ino, inode);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"cad", kFile}));
    ASSERT_EQ(unlink("cad/drawing.txt"), 0);
  }
}

TEST_F(Links, RewriteKeepsTheFilesMode) {
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chmod(kFile, 0640), 0);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(FileBytes(kFile), kNew);
  EXPECT_EQ(StatusOf(kFile).st_mode & 07777, 0640u);
}

TEST_F(Links, RewriteKeepsTheFilesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chown(kFile, 1234, 4321), 0);
  ASSERT_EQ(chmod(kFile, 0600), 0);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(FileBytes(kFile), kNew);
  const struct stat status = StatusOf(kFile);
  EXPECT_EQ(status.st_uid, 1234u);
  EXPECT_EQ(status.st_gid, 4321u);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// A POSIX ACL in its extended attribute's form: the header, then entries
// of tag, permissions and id, sorted by tag. This one lets the user nobody
// read a file of mode 0600 besides its owner (setfacl -m u:nobody:r).
std::string AclLettingNobodyRead() {
  std::string acl;
  const auto put = [&acl](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(2, 4);  // version
  const std::uint32_t noId = 0xFFFFFFFF;
  for (const auto& [tag, permissions, id] :
       {std::tuple{0x01u, 6u, noId}, std::tuple{0x02u, 4u, std::uint32_t{test::kNobody}},
        std::tuple{0x04u, 0u, noId}, std::tuple{0x10u, 4u, noId}, std::tuple{0x20u, 0u, noId}}) {
    put(tag, 2);
    put(permissions, 2);
    put(id, 4);
  }
  return acl;
}

std::string Attribute(const char* file, const char* name) {
  std::string value(256, '\0');
  const ssize_t size = getxattr(file, name, value.data(), value.size());
  value.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
  return value;
}

// A colleague may read the drawing file through its ACL, and a program has
// left an attribute of its own on it: the new file has both, and the
// colleague can still read it.
TEST_F(Links, RewriteKeepsTheFilesAclAndAttributes) {
  PutFile(kFile, kEarlier);
  ASSERT_EQ(chmod(kFile, 0600), 0);
  const std::string acl = AclLettingNobodyRead();
  const std::string layer = "footings";
  if (setxattr(kFile, "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      setxattr(kFile, "user.cad.layer", layer.data(), layer.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no ACL or attribute: " << std::strerror(errno);
  }
  const struct stat before = StatusOf(kFile);
  EXPECT_EQ(Write(kFile, ReportFileMode::Rewrite), "");
  EXPECT_EQ(FileBytes(kFile), kNew);
  EXPECT_NE(StatusOf(kFile).st_ino, before.st_ino) << "not replaced by a new file";
  EXPECT_EQ(Attribute(kFile, "system.posix_acl_access"), acl);
  EXPECT_EQ(Attribute(kFile, "user.cad.layer"), layer);
  EXPECT_EQ(StatusOf(kFile).st_mode, before.st_mode);
  if (geteuid() == 0) {
    const std::string file = (Directory() / kFile).string();
    ASSERT_EQ(chmod(Directory().c_str(), 0755), 0);
    EXPECT_EQ(test::AsNobody([&] { return FileBytes(file.c_str()); }), kNew);
  }
}

// What stands at the report's name, made by the test.
struct Special {
  const char* name;
  void (*make)(const char* file);
};

void PrintTo(const Special& s, std::ostream* out) { *out << s.name; }

const std::string kNotRegular = std::string(kFile) + " is not a regular file";

class SpecialFiles : public test::InTemporaryDirectory,
                     public testing::WithParamInterface<Special> {};

TEST_P(SpecialFiles, AreRefusedBeforeAByteIsWritten) {
  GetParam().make(kFile);
  for (const Mode& m : kModes) EXPECT_EQ(Write(kFile, m.mode), kNotRegular) << m.name;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialFiles,
    testing::Values(Special{"FifoWithoutReader",
                            [](const char* file) { ASSERT_EQ(mkfifo(file, 0644), 0); }},
                    Special{"LinkToDevNull",
                            [](const char* file) { ASSERT_EQ(symlink("/dev/null", file), 0); }},
                    Special{"Socket", [](const char* file) {
                              const int s = socket(AF_UNIX, SOCK_STREAM, 0);
                              sockaddr_un address{};
                              address.sun_family = AF_UNIX;
                              std::strcpy(address.sun_path, file);
                              ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address),
                                             sizeof address), 0);
                              close(s);
                            }}),
    [](const auto& row) { return std::string(row.param.name); });

using FifoWithAReader = test::InTemporaryDirectory;

TEST_F(FifoWithAReader, GetsNothing) {
  ASSERT_EQ(mkfifo(kFile, 0644), 0);
  const int reader = open(kFile, O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const Mode& m : kModes) EXPECT_EQ(Write(kFile, m.mode), kNotRegular) << m.name;
  char byte;
  EXPECT_EQ(read(reader, &byte, 1), 0);  // no writer left, and nothing was written
  close(reader);
}

// Whether the thread is blocked in the open system call.
bool BlockedInOpen(pid_t thread) {
  std::ifstream syscall("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long number = -1;
  syscall >> number;
  return number == SYS_openat || number == SYS_open;
}

// A reader waiting in its open of a FIFO returns from it as soon as any
// writer opens the FIFO: the refusal comes from the status of what the link
// leads to, without opening it.
TEST_F(FifoWithAReader, WaitingInItsOpenIsNotWoken) {
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  ASSERT_EQ(symlink("fifo", kFile), 0);
  std::atomic<pid_t> readerThread = 0;
  std::atomic<bool> opened = false;
  std::thread reader([&] {
    readerThread = static_cast<pid_t>(syscall(SYS_gettid));
    close(open("fifo", O_RDONLY));
    opened = true;
  });
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  bool waiting = false;
  while (!(waiting = readerThread != 0 && BlockedInOpen(readerThread)) &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(waiting) << "the reader never reached its open";
  for (const Mode& m : kModes) EXPECT_EQ(Write(kFile, m.mode), kNotRegular) << m.name;
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(opened) << "a command opened the FIFO";
  EXPECT_TRUE(BlockedInOpen(readerThread));
  // Read and write: never waits for the other end, and lets the reader go.
  const int release = open("fifo", O_RDWR);
  EXPECT_GE(release, 0) << std::strerror(errno);
  reader.join();
  close(release);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zavok
