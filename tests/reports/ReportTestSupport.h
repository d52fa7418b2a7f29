// A design record and a window in a fresh current directory, for the tests
// of the two File commands and the files they write.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FakeWindow.h"
#include "FolderFixture.h"
#include "FootingDesign.h"
#include "PrintLispFile.h"
#include "PrintMemorial.h"
#include "RunCalc.h"

namespace zavok::test {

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

}  // namespace zavok::test
