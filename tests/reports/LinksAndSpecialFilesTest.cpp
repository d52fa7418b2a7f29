// What stands at a report file's name need not be a plain file: a symbolic
// link (into the CAD program's folder, say), a file with other hard links,
// a FIFO, a device or a socket. Links are written through; anything that
// is not a regular file is refused before a byte goes out, without waiting
// for a reader.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
  std::string Memorial() const { return MemorialText(fd, '.'); }
  std::string Drawing() const { return DrawingDataText(fd, '.'); }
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
  PrintLispFile(fd, window);
  ExpectOneMessage(MessageKind::Information, "The ZAVOK-PrintL.txt file was wrote in output mode");
  EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
  EXPECT_TRUE(S_ISLNK(StatusOf(kDrawingFile).st_mode));
  EXPECT_TRUE(S_ISLNK(StatusOf("cad/link").st_mode));
  EXPECT_EQ(EntriesOf("cad"), (std::vector<std::string>{"drawing.txt", "link"}));
}

TEST_F(ReportLinks, RewriteThroughAnAbsoluteLink) {
  PutFile("cad/drawing.txt", test::kEarlierText);
  ASSERT_EQ(symlink((Directory() / "cad/drawing.txt").c_str(), kDrawingFile), 0);
  PrintLispFile(fd, window);
  EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
  EXPECT_TRUE(S_ISLNK(StatusOf(kDrawingFile).st_mode));
}

TEST_F(ReportLinks, AppendWritesThroughTheLink) {
  PutFile("cad/memorial.txt", test::kEarlierText);
  ASSERT_EQ(symlink("cad/memorial.txt", kMemorialFile), 0);
  PrintMemorial(fd, window);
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
    file == kMemorialFile ? PrintMemorial(fd, window) : PrintLispFile(fd, window);
    ExpectOneMessage(MessageKind::Error, std::string(file) +
                                             " could not be written: its link leads to "
                                             "cad/missing.txt, which does not exist");
    EXPECT_EQ(EntriesOf("cad"), std::vector<std::string>{});
    ASSERT_EQ(unlink(file), 0);
  }
}

// A rename would leave the other name with the old text: both names get
// the new one.
TEST_F(ReportLinks, RewriteKeepsHardLinksTogether) {
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(link(kDrawingFile, "cad/drawing.txt"), 0);
  const ino_t inode = StatusOf(kDrawingFile).st_ino;
  PrintLispFile(fd, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  EXPECT_EQ(FileBytes("cad/drawing.txt"), Drawing());
  EXPECT_EQ(StatusOf(kDrawingFile).st_ino, inode);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kDrawingFile, "cad"}));
}

TEST_F(ReportLinks, RewriteKeepsTheFilesMode) {
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chmod(kDrawingFile, 0640), 0);
  PrintLispFile(fd, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  EXPECT_EQ(StatusOf(kDrawingFile).st_mode & 07777, 0640u);
}

TEST_F(ReportLinks, RewriteKeepsTheFilesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user";
  PutFile(kDrawingFile, test::kEarlierText);
  ASSERT_EQ(chown(kDrawingFile, 1234, 4321), 0);
  ASSERT_EQ(chmod(kDrawingFile, 0600), 0);
  PrintLispFile(fd, window);
  EXPECT_EQ(FileBytes(kDrawingFile), Drawing());
  const struct stat status = StatusOf(kDrawingFile);
  EXPECT_EQ(status.st_uid, 1234u);
  EXPECT_EQ(status.st_gid, 4321u);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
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
    print(fd, window);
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
  using Print = void (*)(const FootingDesign&, IoWindow&);
  for (const auto& [file, print] : {std::pair<const char*, Print>{kMemorialFile, PrintMemorial},
                                    std::pair<const char*, Print>{kDrawingFile, PrintLispFile}}) {
    window.messages.clear();
    ASSERT_EQ(mkfifo(file, 0644), 0);
    const int reader = open(file, O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    print(fd, window);
    const Message refusal{MessageKind::Error, std::string(file) + " is not a regular file"};
    EXPECT_EQ(window.messages, std::vector<Message>{refusal});
    char byte;
    EXPECT_EQ(read(reader, &byte, 1), 0);  // no writer left, and nothing was written
    close(reader);
  }
}

}  // namespace
}  // namespace zavok
