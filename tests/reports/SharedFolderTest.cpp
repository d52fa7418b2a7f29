// Root prints into a sticky folder that every user may write, like /tmp,
// where the user nobody has planted names of its own: a link to a file of
// root's, or report files. The program applies the kernel's rules for such
// folders itself, whatever fs.protected_symlinks and fs.protected_regular
// say: only the links and files of the user and of the folder's owner are
// followed and written.

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "DrawingData.h"
#include "Memorial.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::AsNobody;
using test::Entries;
using test::FileBytes;
using test::kDrawingFile;
using test::kMemorialFile;
using test::kNobody;
using test::kWriters;
using test::Message;
using test::PutFile;
using test::Writer;

// What nobody plants, made in a child process of that user.
std::string Planted(int result) { return result == 0 ? "" : std::strerror(errno); }

// The test's folder holds private/secret.txt, a file of root's in a folder
// that only root may enter (a stand-in for /etc/passwd), and the sticky
// folder shared/ (mode 1777, root's), which is the current directory.
class SharedFolder : public test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as a second user";
    Calc();
    ASSERT_EQ(chmod(Directory().c_str(), 0755), 0);
    ASSERT_EQ(mkdir("private", 0700), 0);
    PutFile("private/secret.txt", kSecret);
    MakeShared("shared");
    ASSERT_EQ(chdir("shared"), 0);
  }

  static void MakeShared(const char* folder) {
    ASSERT_EQ(mkdir(folder, 0), 0);
    ASSERT_EQ(chmod(folder, 01777), 0);
  }

  // A link that nobody makes at `name`, to root's secret file.
  static void PlantLinkToSecret(const char* name) {
    const std::string secret = (std::filesystem::current_path() / "../private/secret.txt").string();
    ASSERT_EQ(AsNobody([&] { return Planted(symlink(secret.c_str(), name)); }), "");
  }

  // A file that nobody makes at `name`, which every user may write.
  static void PlantFile(const char* name, const std::string& text) {
    ASSERT_EQ(AsNobody([&] {
                PutFile(name, text);
                return Planted(chmod(name, 0666));
              }),
              "");
  }

  // The command confirmed, and the file it wrote holds the new text.
  void ExpectWritten(const Writer& w, const char* file) const {
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0].kind, MessageKind::Information) << window.messages[0].text;
    EXPECT_EQ(FileBytes(file), Expected(w));
  }

  std::string Expected(const Writer& w) const {
    return w.print == PrintMemorial ? kSecret + MemorialText(record, '.') : DrawingDataText(record, '.');
  }

  static inline const std::string kSecret = "root:x:0:0:root:/root:/bin/bash\n";
};

// Where the rule holds, the command writes nothing, says why, and leaves
// the link in place.
TEST_F(SharedFolder, AnotherUsersLinkIsNotFollowed) {
  for (const Writer& w : kWriters) {
    window.messages.clear();
    PlantLinkToSecret(w.file);
    w.print(record, window);
    EXPECT_EQ(window.messages,
              (std::vector<Message>{{MessageKind::Error,
                                     std::string(w.file) +
                                         " could not be written: it is a link of another user, "
                                         "in a folder that every user may write"}}));
  }
  EXPECT_EQ(FileBytes("../private/secret.txt"), kSecret);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kMemorialFile, kDrawingFile}));
}

// Each link of a chain answers for itself: root's own link leads into a
// second shared folder, where nobody's link would lead on to the secret.
TEST_F(SharedFolder, EveryLinkOfAChainIsChecked) {
  MakeShared("inner");
  for (const Writer& w : kWriters) {
    window.messages.clear();
    const std::string inner = std::string("inner/") + w.file;
    ASSERT_EQ(symlink(inner.c_str(), w.file), 0);
    const std::string secret = (std::filesystem::current_path() / "../private/secret.txt").string();
    ASSERT_EQ(AsNobody([&] { return Planted(symlink(secret.c_str(), inner.c_str())); }), "");
    w.print(record, window);
    EXPECT_EQ(window.messages,
              (std::vector<Message>{{MessageKind::Error,
                                     std::string(w.file) + " could not be written: the link " +
                                         inner +
                                         " of another user, in a folder that every user may "
                                         "write"}}));
  }
  EXPECT_EQ(FileBytes("../private/secret.txt"), kSecret);
}

// The links that the kernel's rule lets through: the user's own, the
// folder owner's, and any link in a folder that is not sticky.
struct FollowedLink {
  const char* name;
  bool planted;        // nobody makes the link, else root
  uid_t folderOwner;
  mode_t folderMode;
};

void PrintTo(const FollowedLink& row, std::ostream* out) { *out << row.name; }

class SharedFolderLinks : public SharedFolder,
                          public testing::WithParamInterface<FollowedLink> {};

TEST_P(SharedFolderLinks, AreFollowed) {
  const FollowedLink& row = GetParam();
  ASSERT_EQ(chown(".", row.folderOwner, row.folderOwner), 0);
  ASSERT_EQ(chmod(".", row.folderMode), 0);
  for (const Writer& w : kWriters) {
    window.messages.clear();
    PutFile("../private/secret.txt", kSecret);
    if (row.planted) {
      PlantLinkToSecret(w.file);
    } else {
      ASSERT_EQ(symlink("../private/secret.txt", w.file), 0);
    }
    w.print(record, window);
    ExpectWritten(w, "../private/secret.txt");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, SharedFolderLinks,
    testing::Values(FollowedLink{"TheUsersOwn", false, 0, 01777},
                    FollowedLink{"TheFolderOwners", true, kNobody, 01777},
                    FollowedLink{"InAFolderWithoutTheStickyBit", true, 0, 0777}),
    [](const auto& row) { return std::string(row.param.name); });

// Files that nobody planted, which that user may change before the CAD
// program reads them, are left as they are.
TEST_F(SharedFolder, AnotherUsersFileIsNotWritten) {
  const std::string planted = "planted by nobody\r\n";
  for (const Writer& w : kWriters) {
    window.messages.clear();
    PlantFile(w.file, planted);
    w.print(record, window);
    EXPECT_EQ(window.messages,
              (std::vector<Message>{{MessageKind::Error,
                                     std::string(w.file) +
                                         " could not be written: it belongs to another user, in "
                                         "a folder that every user may write"}}));
    EXPECT_EQ(FileBytes(w.file), planted);
  }
  EXPECT_EQ(Entries(), (std::vector<std::string>{kMemorialFile, kDrawingFile}));
}

TEST_F(SharedFolder, TheFolderOwnersFileIsWritten) {
  ASSERT_EQ(chown(".", kNobody, kNobody), 0);
  for (const Writer& w : kWriters) {
    window.messages.clear();
    PlantFile(w.file, kSecret);
    w.print(record, window);
    ExpectWritten(w, w.file);
  }
}

}  // namespace
}  // namespace zavok
