// Other programs at the same file: several copies of the program writing it
// at the same moment, each a process of its own, and a program that holds
// a lock or a lease on it. Every report stays whole, none is lost, a copy
// whose writes fail takes back only its own bytes, and a program that
// keeps the file makes the command give up after two seconds, not hang.
// Also the file-size limit, which must fail a write and not end the program.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "WriterTestSupport.h"

namespace zavok {
namespace {

using test::After;
using test::Child;
using test::CouldNotWrite;
using test::Ending;
using test::FileBytes;
using test::Finish;
using test::kEarlier;
using test::kFile;
using test::kModes;
using test::Mode;
using test::PutFile;
using test::StartChild;
using test::Write;

// The report of copy c: as long as a memorial, and told from every other
// copy's by each of its lines.
std::string ReportOfCopy(int c) {
  std::string text = "\r\n";
  for (int line = 1; line < 65; ++line) {
    text += "  copy " + std::to_string(c) + ", line " + std::to_string(line) + "= 12.34\r\n";
  }
  return text;
}

// In a child: writes its report `count` times and says how many were
// written, then each error message, one a line.
std::string WriteReports(ReportFileMode mode, const std::string& report, int count) {
  int written = 0;
  std::string errors;
  for (int i = 0; i < count; ++i) {
    const std::string error = Write(kFile, mode, report);
    if (error.empty()) {
      ++written;
    } else {
      errors += error + "\n";
    }
  }
  return std::to_string(written) + "\n" + errors;
}

struct Said {
  int written;
  std::vector<std::string> errors;
};

Said Parse(const Ending& ending) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = ending.said.find('\n', start)) != std::string::npos;
       start = end + 1) {
    lines.push_back(ending.said.substr(start, end - start));
  }
  if (lines.empty()) return {-1, {}};
  return {std::stoi(lines[0]), {lines.begin() + 1, lines.end()}};
}

// How many of each report the file holds, cut at report bounds only;
// `mixed` is where the first byte that begins none of them lies.
std::vector<int> WholeReports(const std::string& file, const std::vector<std::string>& reports,
                              std::size_t& mixed) {
  std::vector<int> counts(reports.size());
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t which = 0;
    while (which < reports.size() &&
           file.compare(at, reports[which].size(), reports[which]) != 0) {
      ++which;
    }
    if (which == reports.size()) break;
    ++counts[which];
    at += reports[which].size();
  }
  mixed = at;
  return counts;
}

class OtherCopies : public test::InTemporaryDirectory {
 protected:
  // Copy c writes its report `count` times; `before` runs first in each
  // child (a limit of its own, say).
  std::vector<Ending> Run(ReportFileMode mode, int copies, int count,
                          void (*before)(int copy) = nullptr) {
    std::vector<Child> children;
    test::Gate gate;
    for (int c = 0; c < copies; ++c) {
      reports.push_back(ReportOfCopy(c));
      children.push_back(StartChild([&, c] {
        if (before) before(c);
        gate.Wait();
        return WriteReports(mode, reports[static_cast<std::size_t>(c)], count);
      }));
    }
    gate.Open();
    std::vector<Ending> endings;
    for (const Child& child : children) endings.push_back(Finish(child));
    return endings;
  }

  std::vector<std::string> reports;
};

TEST_F(OtherCopies, EightCopiesOf200MemorialsLeave1600WholeOnes) {
  const std::vector<Ending> endings = Run(ReportFileMode::Append, 8, 200);
  const std::string file = FileBytes(kFile);
  std::size_t mixed = 0;
  EXPECT_EQ(WholeReports(file, reports, mixed), std::vector<int>(8, 200));
  EXPECT_EQ(mixed, file.size()) << "mixed text at byte " << mixed;
  EXPECT_EQ(file.find('\0'), std::string::npos);
  for (const Ending& ending : endings) {
    EXPECT_TRUE(ending.returned);
    EXPECT_EQ(Parse(ending).written, 200);
  }
  EXPECT_EQ(test::Entries(), std::vector<std::string>{kFile});
}

// Copies rewriting at once take turns: the file is one copy's whole text,
// and nothing else is left in the folder.
TEST_F(OtherCopies, EightCopiesRewritingLeaveOneWholeFile) {
  PutFile(kFile, kEarlier);
  const std::vector<Ending> endings = Run(ReportFileMode::Rewrite, 8, 50);
  std::size_t mixed = 0;
  const std::string file = FileBytes(kFile);
  std::vector<int> counts = WholeReports(file, reports, mixed);
  EXPECT_EQ(mixed, file.size());
  EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), 1) << file;
  for (const Ending& ending : endings) EXPECT_EQ(Parse(ending).written, 50) << ending.said;
  EXPECT_EQ(test::Entries(), std::vector<std::string>{kFile});
}

// The first copy may write the file up to a size that the others pass
// early on, in the middle of a report: its writes cross the limit part
// way, or fail at once, while the others go on appending.
TEST_F(OtherCopies, ACopyFailingPartWayTakesBackOnlyItsOwnBytes) {
  static rlim_t limit;
  limit = 10 * ReportOfCopy(0).size() + 1234;
  const std::vector<Ending> endings = Run(ReportFileMode::Append, 8, 50, [](int copy) {
    if (copy != 0) return;
    IgnoreFileSizeSignal();
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &fileSize);
  });
  const std::string file = FileBytes(kFile);
  std::size_t mixed = 0;
  const std::vector<int> counts = WholeReports(file, reports, mixed);
  EXPECT_EQ(mixed, file.size()) << "mixed text at byte " << mixed;
  EXPECT_EQ(file.find('\0'), std::string::npos);

  const Said limited = Parse(endings[0]);
  EXPECT_TRUE(endings[0].returned);
  EXPECT_EQ(counts[0], limited.written);
  EXPECT_EQ(limited.written + static_cast<int>(limited.errors.size()), 50);
  EXPECT_FALSE(limited.errors.empty());
  for (const std::string& error : limited.errors) {
    EXPECT_EQ(error, CouldNotWrite(kFile, std::strerror(EFBIG)));
  }
  for (std::size_t c = 1; c < endings.size(); ++c) {
    EXPECT_TRUE(endings[c].returned);
    EXPECT_EQ(Parse(endings[c]).written, 50);
    EXPECT_EQ(counts[c], 50);
  }
}

// Under a file-size limit the write past it fails with EFBIG, reported like
// any other failure, and the program goes on; without IgnoreFileSizeSignal
// the signal would end the child there.
TEST_F(OtherCopies, FileSizeLimitFailsTheWriteAndTheProgramGoesOn) {
  PutFile(kFile, kEarlier);
  const Ending ending = Finish(StartChild([&] {
    signal(SIGXFSZ, SIG_DFL);  // as a program starts, whatever the test runner did
    IgnoreFileSizeSignal();
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = kEarlier.size() + 10;
    setrlimit(RLIMIT_FSIZE, &fileSize);
    return Write(kFile, ReportFileMode::Append);
  }));
  EXPECT_TRUE(ending.returned);
  EXPECT_EQ(ending.said, CouldNotWrite(kFile, std::strerror(EFBIG)));
  EXPECT_EQ(FileBytes(kFile), kEarlier);
}

const std::string kInUse = CouldNotWrite(kFile, "it is in use by another program");

// Runs the write and gives its message and how long it took.
std::pair<std::string, double> TimedWrite(ReportFileMode mode) {
  const auto start = std::chrono::steady_clock::now();
  std::string message = Write(kFile, mode);
  return {message, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

// Any user who may read a report file may lock it (`flock -x FILE sleep
// 600`): both modes wait for it, the rewrite of a file that a new one
// replaces too.
class LockedByAnotherProgram : public test::InTemporaryDirectory,
                               public testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    InTemporaryDirectory::SetUp();
    PutFile(kFile, kEarlier);
    reader_ = open(kFile, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader_, 0);
    ASSERT_EQ(flock(reader_, LOCK_EX), 0);
  }
  void TearDown() override {
    if (releaser_.joinable()) releaser_.join();
    if (reader_ >= 0) close(reader_);
    InTemporaryDirectory::TearDown();
  }
  void ReleaseLockAfter(std::chrono::milliseconds wait) {
    releaser_ = std::jthread([this, wait] {
      std::this_thread::sleep_for(wait);
      close(std::exchange(reader_, -1));
    });
  }

 private:
  int reader_ = -1;
  std::jthread releaser_;
};

// The command gives up after about two seconds, writes nothing and says why.
TEST_P(LockedByAnotherProgram, GivesUpAndSaysSo) {
  const auto [message, took] = TimedWrite(GetParam().mode);
  EXPECT_EQ(message, kInUse);
  EXPECT_EQ(FileBytes(kFile), kEarlier);
  EXPECT_GE(took, 1.9);
  EXPECT_LT(took, 5.0);
  EXPECT_EQ(test::Entries(), std::vector<std::string>{kFile});
}

// A lock held for a moment, as another copy holds it, is waited out.
TEST_P(LockedByAnotherProgram, WaitsOutAShortLock) {
  ReleaseLockAfter(std::chrono::milliseconds(300));
  EXPECT_EQ(Write(kFile, GetParam().mode), "");
  EXPECT_EQ(FileBytes(kFile), After(GetParam().mode, kEarlier));
}

INSTANTIATE_TEST_SUITE_P(Modes, LockedByAnotherProgram, testing::ValuesIn(kModes));

// A program holds a read lease on the file, as a file server does for its
// clients. Opening the file to write it asks the holder to give the lease
// up; one that does, at once, gets its file written, and one that keeps it
// past the command's two seconds makes the command give up. Only the
// file's owner, or root, may take a lease.
struct LeaseHolder {
  const char* name;
  bool letsGo;
};

void PrintTo(const LeaseHolder& row, std::ostream* out) { *out << row.name; }

class LeasedFile : public test::InTemporaryDirectory,
                   public testing::WithParamInterface<std::tuple<Mode, LeaseHolder>> {};

TEST_P(LeasedFile, IsWrittenOnceTheHolderLetsGo) {
  const auto& [m, holder] = GetParam();
  PutFile(kFile, kEarlier);
  test::Gate done;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const Child child = StartChild([&, letsGo = holder.letsGo]() -> std::string {
    close(ready[0]);
    // The break is told by SIGIO; an alarm ends a wait for it that is in vain.
    sigset_t breaking;
    sigemptyset(&breaking);
    sigaddset(&breaking, SIGIO);
    sigaddset(&breaking, SIGALRM);
    sigprocmask(SIG_BLOCK, &breaking, nullptr);
    const int fd = open(kFile, O_RDONLY);
    if (fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return std::string("no lease: ") + std::strerror(errno);
    close(ready[1]);
    if (letsGo) {
      alarm(10);
      int told = 0;
      if (sigwait(&breaking, &told) != 0 || told != SIGIO) return "not asked to let go";
      fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    done.Wait();
    return "";
  });
  close(ready[1]);
  char byte;
  ASSERT_EQ(read(ready[0], &byte, 1), 0);  // the lease is taken
  close(ready[0]);
  const auto [message, took] = TimedWrite(m.mode);
  done.Open();
  const Ending ending = Finish(child);
  ASSERT_EQ(ending.said, "");
  if (holder.letsGo) {
    EXPECT_EQ(message, "");
    EXPECT_EQ(FileBytes(kFile), After(m.mode, kEarlier));
    EXPECT_LT(took, 1.0);
  } else {
    EXPECT_EQ(message, kInUse);
    EXPECT_EQ(FileBytes(kFile), kEarlier);
    EXPECT_GE(took, 1.9);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Holders, LeasedFile,
    testing::Combine(testing::ValuesIn(kModes),
                     testing::Values(LeaseHolder{"LetsGo", true}, LeaseHolder{"KeepsIt", false})),
    [](const auto& row) {
      return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
    });

}  // namespace
}  // namespace zavok
