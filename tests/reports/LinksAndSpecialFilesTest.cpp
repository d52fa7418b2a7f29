// What stands at a report file's name need not be a plain file: a symbolic
// link (into the CAD program's folder, say), a file with other hard links,
// a FIFO, a device or a socket. Links are written through; anything that
// is not a regular file is refused before a byte goes out, without waiting
// for a reader.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "ChildProcess.h"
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
using test::kWriters;
using test::PutFile;

struct stat StatusOf(const char* name) {
  struct stat status {};
  EXPECT_EQ(lstat(name, &status), 0) << name;
  return status;
}

std::vector<std::string> EntriesOf(const char* folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class ReportLinks : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Calc();
    ASSERT_EQ(mkdir("cad", 0755), 0);
  }
  std::string Memorial() const { return MemorialText(record, '.'); }
  std::string Drawing() const { return DrawingDataText(record, '.'); }
  void ExpectOneMessage(MessageKind kind, const std::string& text) const {
    EXPECT_EQ(window.messages, (std::vector<Message>{Message{kind, text}}));
  }
};

// ZAVOK-PrintL.txt -> cad/link -> drawing.txt, read from cad/: the target
// gets the new text, both links stay links, and no other file is left.
TEST_F(ReportLinks, RewriteReplacesTheTargetOfAChainOfLinks) {
  PutFile("cad/drawing.txt", test::kEarlierText);
  ASSERT_EQ(symlink("cad/link", kDrawingFile), 0);
  ASSERT_EQ(symlink("drawing.txt", "cad/link"), 0);
  PrintLispFile(record, window);
  ExpectOneMessage(MessageKind::Information, "The ZAVOK-PrintL.txt file was wrote in output mode");
  EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
  EXPECT_TRUE(S_ISLNK(StatusOf(kDrawingFile).st_mode));
  EXPECT_TRUE(S_ISLNK(StatusOf("cad/link").st_mode));
  EXPECT_EQ(EntriesOf("cad"), (std::vector<std::string>{"drawing.txt", "link"}));
}

TEST_F(ReportLinks, RewriteThroughAnAbsoluteLink) {
  PutFile("cad/drawing.txt", test::kEarlierText);
  ASSERT_EQ(symlink((Directory() / "cad/drawing.txt").c_str(), kDrawingFile), 0);
  PrintLispFile(record, window);
  EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
  EXPECT_TRUE(S_ISLNK(StatusOf(kDrawingFile).st_mode));
}

TEST_F(ReportLinks, AppendWritesThroughTheLink) {
  PutFile("cad/memorial.txt", test::kEarlierText);
  ASSERT_EQ(symlink("cad/memorial.txt", kMemorialFile), 0);
  PrintMemorial(record, window);
  ExpectOneMessage(MessageKind::Information,
                   "The ZAVOK-Memorial.txt file was wrote in append mode");
  EXPECT_EQ(FileBytes("cad/memorial.txt"), test::kEarlierText + Memorial());
  EXPECT_TRUE(S_ISLNK(StatusOf(kMemorialFile).st_mode));
}

// A link to a file that is gone (a share not mounted): nothing is made at
// its far end, and the message names the file it looked for.
TEST_F(ReportLinks, DanglingLinkNamesItsMissingTarget) {
  for (const char* file : {kMemorialFile, kDrawingFile}) {
    window.messages.clear();
    ASSERT_EQ(symlink("cad/missing.txt", file), 0);
    file == kMemorialFile ? PrintMemorial(record, window) : PrintLispFile(record, window);
    ExpectOneMessage(MessageKind::Error, std::string(file) +
                                             " could not be written: its link leads to "
                                             "cad/missing.txt, which does not exist");
    EXPECT_EQ(EntriesOf("cad"), std::vector<std::string>{});
    ASSERT_EQ(unlink(file), 0);
  }
}

// While the commands run, another process swaps the name back and forth
// between a link to a missing file and a link to an existing one. Whatever
// moment each command meets, nothing is made at the missing end.
TEST_F(ReportLinks, ALinkSwappedWhileTheCommandsRunMakesNoFile) {
  PutFile("exists.txt", "");
  const pid_t swapper = fork();
  if (swapper == 0) {
    for (;;) {
      for (const char* target : {"missing.txt", "exists.txt"}) {
        for (const auto& [file, print] : kWriters) {
          const std::string next = std::string(file) + ".next";
          if (symlink(target, next.c_str()) != 0 || rename(next.c_str(), file) != 0) _exit(1);
        }
      }
    }
  }
  ASSERT_GT(swapper, 0);
  for (int i = 0; i < 300; ++i) {
    for (const auto& [file, print] : kWriters) print(record, window);
  }
  kill(swapper, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(swapper, &status, 0), swapper);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the swapper stopped by itself";
  EXPECT_FALSE(std::filesystem::exists("missing.txt"));
  for (const Message& message : window.messages) {
    if (message.kind == MessageKind::Error) {
      EXPECT_THAT(message.text, testing::EndsWith(
                                    " could not be written: its link leads to missing.txt, which "
                                    "does not exist"));
    }
  }
}

// A rename would leave the other name with the old text: both names get
// the new one, written over the old text, whether that was shorter or
// longer than the new.
TEST_F(ReportLinks, RewriteKeepsHardLinksTogether) {
  for (const std::string& earlier : {test::kEarlierText, std::string(500, 'x')}) {
    PutFile(kDrawingFile, earlier);
    ASSERT_EQ(link(kDrawingFile, "cad/drawing.txt"), 0);
    const ino_t inode = StatusOf(kDrawingFile).st_ino;
    PrintLispFile(record, window);
    EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
    EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
    EXPECT_EQ(StatusOf(kDrawingFile).st_ino, inode);
    EXPECT_EQ(Entries(), (std::vector<std::string>{kDrawingFile, "cad"}));
    ASSERT_EQ(unlink("cad/drawing.txt"), 0);
  }
}

TEST_F(ReportLinks, RewriteKeepsTheFilesMode) {
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chmod(kDrawingFile, 0640), 0);
  PrintLispFile(record, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  EXPECT_EQ(StatusOf(kDrawingFile).st_mode & 07777, 0640u);
}

TEST_F(ReportLinks, RewriteKeepsTheFilesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chown(kDrawingFile, 1234, 4321), 0);
  ASSERT_EQ(chmod(kDrawingFile, 0600), 0);
  PrintLispFile(record, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  const struct stat status = StatusOf(kDrawingFile);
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
TEST_F(ReportLinks, RewriteKeepsTheFilesAclAndAttributes) {
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chmod(kDrawingFile, 0600), 0);
  const std::string acl = AclLettingNobodyRead();
  const std::string layer = "footings";
  if (setxattr(kDrawingFile, "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      setxattr(kDrawingFile, "user.cad.layer", layer.data(), layer.size(), 0) != 0) {
    GTEST_SKIP() << "this file system keeps no ACL or attribute: " << std::strerror(errno);
  }
  const struct stat before = StatusOf(kDrawingFile);
  PrintLispFile(record, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  EXPECT_NE(StatusOf(kDrawingFile).st_ino, before.st_ino) << "not replaced by a new file";
  EXPECT_EQ(Attribute(kDrawingFile, "system.posix_acl_access"), acl);
  EXPECT_EQ(Attribute(kDrawingFile, "user.cad.layer"), layer);
  EXPECT_EQ(StatusOf(kDrawingFile).st_mode, before.st_mode);
  if (geteuid() == 0) {
    const std::string file = (Directory() / kDrawingFile).string();
    ASSERT_EQ(chmod(Directory().c_str(), 0755), 0);
    EXPECT_EQ(test::AsNobody([&] { return FileBytes(file.c_str()); }), Drawing());
  }
}

// What stands at the report's name, made by the test.
struct Special {
  const char* name;
  void (*make)(const char* file);
};

void PrintTo(const Special& s, std::ostream* out) { *out << s.name; }

class SpecialFiles : public test::ReportTest, public testing::WithParamInterface<Special> {
 protected:
  // Both writers: a message that says so, nothing else.
  void ExpectRefused(const char* file, void (*print)(const FootingDesign&, IoWindow&)) {
    window.messages.clear();
    GetParam().make(file);
    print(record, window);
    const Message refusal{MessageKind::Error, std::string(file) + " is not a regular file"};
    EXPECT_EQ(window.messages, std::vector<Message>{refusal});
  }
};

TEST_P(SpecialFiles, AreRefusedBeforeAByteIsWritten) {
  ExpectRefused(kMemorialFile, PrintMemorial);
  ExpectRefused(kDrawingFile, PrintLispFile);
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

using FifoWithAReader = test::ReportTest;

TEST_F(FifoWithAReader, GetsNothing) {
  for (const auto& [file, print] : kWriters) {
    window.messages.clear();
    ASSERT_EQ(mkfifo(file, 0644), 0);
    const int reader = open(file, O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    print(record, window);
    const Message refusal{MessageKind::Error, std::string(file) + " is not a regular file"};
    EXPECT_EQ(window.messages, std::vector<Message>{refusal});
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0);  // no writer left, and nothing was written
    close(reader);
  }
}

// A reader waiting in its open of a FIFO returns from it as soon as any
// writer opens the FIFO: the refusal comes from the status of what the link
// leads to, without opening it.
TEST_F(FifoWithAReader, WaitingInItsOpenIsNotWoken) {
  ASSERT_EQ(mkfifo("fifo", 0644), 0);
  std::atomic<bool> opened = false;
  std::thread reader([&opened] {
    const int end = open("fifo", O_RDONLY);
    opened = true;
    close(end);
  });
  for (const auto& [file, print] : kWriters) {
    ASSERT_EQ(symlink("fifo", file), 0);
    print(record, window);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(opened) << "a command opened the FIFO";
  const int writer = open("fifo", O_WRONLY | O_NONBLOCK);  // lets the reader go
  reader.join();
  close(writer);
  const std::string refusal = " is not a regular file";
  EXPECT_EQ(window.messages,
            (std::vector<Message>{{MessageKind::Error, kMemorialFile + refusal},
                                  {MessageKind::Error, kDrawingFile + refusal}}));
}

}  // namespace
}  // namespace zavok
