// A fresh current directory for each test of the report files, and the
// means to read what the writers left in it.
#pragma once

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "FakeWindow.h"
#include "FootingDesign.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "RunCalc.h"

namespace zavok::test {

// Chdirs into a new empty directory for the test and back afterwards.
class InTemporaryDirectory : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string path = (std::filesystem::temp_directory_path() / "zavok-reports-XXXXXX").string();
    ASSERT_NE(mkdtemp(path.data()), nullptr);
    directory_ = path;
    ASSERT_EQ(chdir(directory_.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(previous_.c_str()), 0);
    std::filesystem::remove_all(directory_);
  }

  const std::filesystem::path& Directory() const { return directory_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

inline constexpr const char* kMemorialFile = "ZAVOK-Memorial.txt";
inline constexpr const char* kDrawingFile = "ZAVOK-PrintL.txt";

// The two File commands, each with the file it writes.
struct Writer {
  const char* file;
  void (*print)(const FootingDesign&, IoWindow&);
};

inline void PrintTo(const Writer& w, std::ostream* out) { *out << w.file; }

inline constexpr Writer kWriters[] = {{kMemorialFile, PrintMemorial},
                                      {kDrawingFile, PrintLispFile}};

// What a report file held before the command.
inline const std::string kEarlierText = "An earlier text\r\n";

using Texts = std::vector<std::pair<const char*, const char*>>;

// A record and a window in a fresh current directory.
class ReportTest : public InTemporaryDirectory {
 protected:
  // A Calc with the default inputs but for the texts given; its own
  // messages are not the report's.
  void Calc(const Texts& texts = {}) {
    for (const auto& [box, text] : texts) window.boxes.at(box) = text;
    RunCalc(record, window);
    window.messages.clear();
  }

  FootingDesign record;
  FakeWindow window;
};

// A row of a report's table: the record left by a first Calc with the
// texts given (or by none), the separator, and the bytes of the file.
struct ReportRow {
  const char* name;
  bool calc;
  Texts texts;
  char separator;
  std::string bytes;
};

inline void PrintTo(const ReportRow& r, std::ostream* out) { *out << r.name; }

inline std::string FileBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void PutFile(const char* name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

// The names in the current directory, sorted: shows a temporary file left
// behind.
inline std::vector<std::string> Entries() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The lines of a file, each without its CR LF; a file that does not end
// with a line end gives its unended rest as a last line.
inline std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// While it lives, a write that would take a file past the given size fails
// with EFBIG: a disk that fills up part way through a report, and one that
// permission bits cannot fake for a test run as root.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace zavok::test
