// Several copies of the program printing memorials into one file at the
// same moment, each a process of its own: every memorial stays whole, none
// is lost, and a copy whose writes fail takes back only its own bytes.
// Another program holding the lock for longer does not freeze the command.
// Also the file-size limit, which must fail a write and not end the program.

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "Memorial.h"
#include "PrintMemorial.h"
#include "ReportFile.h"
#include "ReportTestSupport.h"

namespace zavok {
namespace {

using test::Child;
using test::Ending;
using test::FileBytes;
using test::kMemorialFile;
using test::Finish;
using test::StartChild;

// The record of a default Calc with the load P: each copy prints its own,
// so that its memorials can be told from the others'.
FootingDesign RecordWithLoad(int P) {
  test::FakeWindow window;
  window.boxes.at("txtP") = std::to_string(P);
  FootingDesign record;
  RunCalc(record, window);
  return record;
}

// In a child: prints `count` memorials and says how many were confirmed,
// then the text of each error message, one a line.
std::string PrintMemorials(const FootingDesign& record, int count) {
  test::FakeWindow window;
  for (int i = 0; i < count; ++i) PrintMemorial(record, window);
  int confirmed = 0;
  std::string errors;
  for (const test::Message& message : window.messages) {
    if (message.kind == MessageKind::Information) {
      ++confirmed;
    } else {
      errors += message.text + "\n";
    }
  }
  return std::to_string(confirmed) + "\n" + errors;
}

struct Said {
  int confirmed;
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

// How many of each memorial the file holds, cut at memorial bounds only;
// `mixed` is where the first byte that begins none of them lies.
std::vector<int> WholeMemorials(const std::string& file, const std::vector<std::string>& memorials,
                                std::size_t& mixed) {
  std::vector<int> counts(memorials.size());
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t which = 0;
    while (which < memorials.size() && file.compare(at, memorials[which].size(),
                                                    memorials[which]) != 0) {
      ++which;
    }
    if (which == memorials.size()) break;
    ++counts[which];
    at += memorials[which].size();
  }
  mixed = at;
  return counts;
}

class OtherCopies : public test::InTemporaryDirectory {
 protected:
  // Copy c prints `prints` memorials of the load 400 + 10 c; `before` runs
  // first in each child (a limit of its own, say).
  std::vector<Ending> Run(int copies, int prints, void (*before)(int copy) = nullptr) {
    std::vector<Child> children;
    test::Gate gate;
    for (int c = 0; c < copies; ++c) {
      records.push_back(RecordWithLoad(400 + 10 * c));
      memorials.push_back(MemorialText(records.back(), '.'));
      children.push_back(StartChild([&, c] {
        if (before) before(c);
        gate.Wait();
        return PrintMemorials(records[static_cast<std::size_t>(c)], prints);
      }));
    }
    gate.Open();
    std::vector<Ending> endings;
    for (const Child& child : children) endings.push_back(Finish(child));
    return endings;
  }

  std::vector<FootingDesign> records;
  std::vector<std::string> memorials;
};

TEST_F(OtherCopies, EightCopiesOf200MemorialsLeave1600WholeOnes) {
  const std::vector<Ending> endings = Run(8, 200);
  const std::string file = FileBytes(kMemorialFile);
  std::size_t mixed = 0;
  EXPECT_EQ(WholeMemorials(file, memorials, mixed), std::vector<int>(8, 200));
  EXPECT_EQ(mixed, file.size()) << "mixed text at byte " << mixed;
  EXPECT_EQ(file.find('\0'), std::string::npos);
  for (const Ending& ending : endings) {
    EXPECT_TRUE(ending.returned);
    EXPECT_EQ(Parse(ending).confirmed, 200);
  }
}

// The first copy may write the memorial file up to a size that the others
// pass early on: its writes cross the limit part way, then fail at once,
// while the others go on appending.
TEST_F(OtherCopies, ACopyFailingPartWayTakesBackOnlyItsOwnBytes) {
  static rlim_t limit;
  limit = 100 * MemorialText(RecordWithLoad(400), '.').size() + 1234;
  const std::vector<Ending> endings = Run(8, 50, [](int copy) {
    if (copy != 0) return;
    IgnoreFileSizeSignal();
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &fileSize);
  });
  const std::string file = FileBytes(kMemorialFile);
  std::size_t mixed = 0;
  const std::vector<int> counts = WholeMemorials(file, memorials, mixed);
  EXPECT_EQ(mixed, file.size()) << "mixed text at byte " << mixed;
  EXPECT_EQ(file.find('\0'), std::string::npos);

  const Said limited = Parse(endings[0]);
  EXPECT_TRUE(endings[0].returned);
  EXPECT_EQ(counts[0], limited.confirmed);
  EXPECT_EQ(limited.confirmed + static_cast<int>(limited.errors.size()), 50);
  EXPECT_FALSE(limited.errors.empty());
  for (const std::string& error : limited.errors) {
    EXPECT_EQ(error, std::string(kMemorialFile) + " could not be written: " + std::strerror(EFBIG));
  }
  for (std::size_t c = 1; c < endings.size(); ++c) {
    EXPECT_TRUE(endings[c].returned);
    EXPECT_EQ(Parse(endings[c]).confirmed, 50);
    EXPECT_EQ(counts[c], 50);
  }
}

// Any user who may read a report file may lock it (`flock -x FILE sleep
// 600`). The memorial is appended under that lock, and so is a drawing file
// with a second hard link rewritten in place.
class LockedByAnotherProgram : public test::ReportTest,
                               public testing::WithParamInterface<test::Writer> {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Calc();
    test::PutFile(File(), test::kEarlierText);
    ASSERT_EQ(link(File(), "second-link.txt"), 0);
    reader_ = open(File(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader_, 0);
    ASSERT_EQ(flock(reader_, LOCK_EX), 0);
  }
  void TearDown() override {
    if (releaser_.joinable()) releaser_.join();
    if (reader_ >= 0) close(reader_);
    ReportTest::TearDown();
  }
  const char* File() const { return GetParam().file; }
  // Runs the command and gives how long it took.
  std::chrono::duration<double> Print() {
    const auto start = std::chrono::steady_clock::now();
    GetParam().print(record, window);
    return std::chrono::steady_clock::now() - start;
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
  const std::chrono::duration<double> took = Print();
  EXPECT_EQ(window.messages,
            (std::vector<test::Message>{
                {MessageKind::Error,
                 std::string(File()) + " could not be written: it is in use by another program"}}));
  EXPECT_EQ(FileBytes(File()), test::kEarlierText);
  EXPECT_GE(took.count(), 1.9);
  EXPECT_LT(took.count(), 5.0);
}

// A lock held for a moment, as another copy holds it, is waited out.
TEST_P(LockedByAnotherProgram, WaitsOutAShortLock) {
  ReleaseLockAfter(std::chrono::milliseconds(300));
  Print();
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].kind, MessageKind::Information) << window.messages[0].text;
  EXPECT_NE(FileBytes(File()), test::kEarlierText);
}

INSTANTIATE_TEST_SUITE_P(Writers, LockedByAnotherProgram, testing::ValuesIn(test::kWriters));

// Under a file-size limit the write past it fails with EFBIG, reported like
// any other failure, and the program goes on; without IgnoreFileSizeSignal
// the signal would end the child there.
TEST_F(OtherCopies, FileSizeLimitFailsTheWriteAndTheProgramGoesOn) {
  const std::string earlier = "An earlier memorial\r\n";
  test::PutFile(kMemorialFile, earlier);
  const Child child = StartChild([&] {
    signal(SIGXFSZ, SIG_DFL);  // as a program starts, whatever the test runner did
    IgnoreFileSizeSignal();
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = earlier.size() + 40;
    setrlimit(RLIMIT_FSIZE, &fileSize);
    test::FakeWindow window;
    PrintMemorial(FootingDesign{}, window);
    return window.messages.size() == 1 && window.messages[0].kind == MessageKind::Error
               ? window.messages[0].text
               : std::string("not one error message");
  });
  const Ending ending = Finish(child);
  EXPECT_TRUE(ending.returned);
  EXPECT_EQ(ending.said, std::string(kMemorialFile) + " could not be written: " + std::strerror(EFBIG));
  EXPECT_EQ(FileBytes(kMemorialFile), earlier);
}

}  // namespace
}  // namespace zavok
