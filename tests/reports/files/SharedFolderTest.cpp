// Root writes into a sticky folder that other users may write, like /tmp or
// a project folder that a group shares, where the user nobody has planted
// names of its own: a link to a file of root's, a file, or a second hard
// link to a file of root's. The writer applies the kernel's rules for such
// folders at Debian's settings itself, whatever the system's are.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::After;
using test::AsNobody;
using test::CouldNotWrite;
using test::Entries;
using test::FileBytes;
using test::kFile;
using test::kModes;
using test::kNobody;
using test::Mode;
using test::PutFile;
using test::Write;

// What nobody plants, made in a child process of that user.
std::string Planted(int result) { return result == 0 ? "" : std::strerror(errno); }

const std::string kSecret = "root:x:0:0:root:/root:/bin/bash\n";

// Root's secret file, from the shared folder.
std::string Secret() {
  return (std::filesystem::current_path() / "../private/secret.txt").string();
}

// A link that nobody makes at `name`, to root's secret file.
void PlantLinkToSecret(const char* name) {
  ASSERT_EQ(AsNobody([&] { return Planted(symlink(Secret().c_str(), name)); }), "");
}
// A file that nobody makes at `name`, which every user may write.
void PlantFile(const char* name) {
  ASSERT_EQ(AsNobody([&] {
              PutFile(name, kSecret);
              return Planted(chmod(name, 0666));
            }),
            "");
}
// A second name of root's secret file. Who made it cannot be told from
// the file: root makes it here, as nobody could where
// fs.protected_hardlinks is 0.
void PlantHardLinkToSecret(const char* name) {
  ASSERT_EQ(link(Secret().c_str(), name), 0);
}

// The test's folder holds private/secret.txt, a file of root's in a folder
// that only root may enter (a stand-in for /etc/shadow), and the sticky
// folder shared/ (mode 1777, root's), which is the current directory.
class SharedFolder : public test::InTemporaryDirectory {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as a second user";
    ASSERT_EQ(chmod(Directory().c_str(), 0755), 0);
    ASSERT_EQ(mkdir("private", 0700), 0);
    PutFile("private/secret.txt", kSecret);
    ASSERT_EQ(chmod("private/secret.txt", 0600), 0);
    MakeShared("shared");
    ASSERT_EQ(chdir("shared"), 0);
  }

  static void MakeShared(const char* folder) {
    ASSERT_EQ(mkdir(folder, 0), 0);
    ASSERT_EQ(chmod(folder, 01777), 0);
  }
  // The current folder, for the user and the group given, with the mode.
  static void Share(uid_t owner, gid_t group, mode_t mode) {
    ASSERT_EQ(chown(".", owner, group), 0);
    ASSERT_EQ(chmod(".", mode), 0);
  }

};

std::string InAFolderEveryUserMayWrite(const std::string& what) {
  return CouldNotWrite(kFile, what + ", in a folder that every user may write");
}

// Where the rule holds, the command writes nothing, says why, and leaves
// the link in place.
TEST_F(SharedFolder, AnotherUsersLinkIsNotFollowed) {
  PlantLinkToSecret(kFile);
  for (const Mode& m : kModes) {
    EXPECT_EQ(Write(kFile, m.mode), InAFolderEveryUserMayWrite("it is a link of another user"));
  }
  EXPECT_EQ(FileBytes("../private/secret.txt"), kSecret);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

// Each link of a chain answers for itself: root's own link leads into a
// second shared folder, where nobody's link would lead on to the secret.
TEST_F(SharedFolder, EveryLinkOfAChainIsChecked) {
  MakeShared("inner");
  ASSERT_EQ(symlink("inner/report.txt", kFile), 0);
  ASSERT_EQ(AsNobody([&] { return Planted(symlink(Secret().c_str(), "inner/report.txt")); }), "");
  for (const Mode& m : kModes) {
    EXPECT_EQ(Write(kFile, m.mode),
              InAFolderEveryUserMayWrite("the link inner/report.txt of another user"));
  }
  EXPECT_EQ(FileBytes("../private/secret.txt"), kSecret);
}

// The links that the kernel's rule lets through: the user's own, the
// folder owner's, and any link in a folder that is not sticky or that only
// its group may write.
struct FollowedLink {
  const char* name;
  bool planted;  // nobody makes the link, else root
  uid_t folderOwner;
  mode_t folderMode;
};

void PrintTo(const FollowedLink& row, std::ostream* out) { *out << row.name; }

class SharedFolderLinks : public SharedFolder, public testing::WithParamInterface<FollowedLink> {};

TEST_P(SharedFolderLinks, AreFollowed) {
  const FollowedLink& row = GetParam();
  Share(row.folderOwner, kNobody, row.folderMode);
  if (row.planted) {
    PlantLinkToSecret(kFile);
  } else {
    ASSERT_EQ(symlink("../private/secret.txt", kFile), 0);
  }
  std::string expected = kSecret;
  for (const Mode& m : kModes) {
    EXPECT_EQ(Write(kFile, m.mode), "") << m.name;
    expected = After(m.mode, expected);
    EXPECT_EQ(FileBytes("../private/secret.txt"), expected) << m.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, SharedFolderLinks,
    testing::Values(FollowedLink{"TheUsersOwn", false, 0, 01777},
                    FollowedLink{"TheFolderOwners", true, kNobody, 01777},
                    FollowedLink{"InAFolderWithoutTheStickyBit", true, 0, 0777},
                    FollowedLink{"InAFolderOnlyItsGroupMayWrite", true, 0, 01770}),
    [](const auto& row) { return std::string(row.param.name); });

// Names that nobody planted in a sticky folder that every user, or its group
// (to which nobody belongs), may write: another user's file, which that
// user may change before the CAD program reads it, and a second name of a
// file of root's, which may lead anywhere. Nothing is written, and the
// message says why.
struct RefusedFile {
  const char* name;
  mode_t folderMode;
  void (*plant)(const char* name);
  std::string why;
};

void PrintTo(const RefusedFile& row, std::ostream* out) { *out << row.name; }

class SharedFolderFiles : public SharedFolder, public testing::WithParamInterface<RefusedFile> {};

TEST_P(SharedFolderFiles, AreNotWritten) {
  const RefusedFile& row = GetParam();
  Share(0, kNobody, row.folderMode);
  row.plant(kFile);
  for (const Mode& m : kModes) EXPECT_EQ(Write(kFile, m.mode), CouldNotWrite(kFile, row.why));
  EXPECT_EQ(FileBytes(kFile), kSecret);
  EXPECT_EQ(FileBytes("../private/secret.txt"), kSecret);
  EXPECT_EQ(Entries(), std::vector<std::string>{kFile});
}

const std::string kEveryUser = ", in a folder that every user may write";
const std::string kItsGroup = ", in a folder that its group may write";

INSTANTIATE_TEST_SUITE_P(
    Plantings, SharedFolderFiles,
    testing::Values(
        RefusedFile{"AnotherUsersFileWhereEveryUserMayWrite", 01777, PlantFile,
                    "it belongs to another user" + kEveryUser},
        RefusedFile{"AnotherUsersFileWhereItsGroupMayWrite", 01770, PlantFile,
                    "it belongs to another user" + kItsGroup},
        RefusedFile{"AnotherUsersFileWhereItsGroupMayWriteAndAllRead", 01775,
                    PlantFile, "it belongs to another user" + kItsGroup},
        RefusedFile{"HardLinkWhereEveryUserMayWrite", 01777, PlantHardLinkToSecret,
                    "it has more than one hard link" + kEveryUser},
        RefusedFile{"HardLinkWhereItsGroupMayWrite", 01770, PlantHardLinkToSecret,
                    "it has more than one hard link" + kItsGroup}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SharedFolder, TheFolderOwnersFileIsWritten) {
  Share(kNobody, kNobody, 01777);
  PlantFile(kFile);
  std::string expected = kSecret;
  for (const Mode& m : kModes) {
    EXPECT_EQ(Write(kFile, m.mode), "") << m.name;
    expected = After(m.mode, expected);
    EXPECT_EQ(FileBytes(kFile), expected) << m.name;
  }
}

}  // namespace
}  // namespace zavok
