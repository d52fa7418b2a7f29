// The writer of report files under test with plain bytes: what a design
// says adds nothing to how its file is written.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "FolderFixture.h"
#include "ReportFile.h"

namespace zavok::test {

inline constexpr const char* kFile = "report.txt";
inline const std::string kEarlier = "An earlier report\r\nkept whole\r\n";
inline const std::string kNew = "The new report\r\nin two lines\r\n";

struct Mode {
  const char* name;
  ReportFileMode mode;
};

inline void PrintTo(const Mode& m, std::ostream* out) { *out << m.name; }

inline constexpr Mode kAppend{"Append", ReportFileMode::Append};
inline constexpr Mode kRewrite{"Rewrite", ReportFileMode::Rewrite};
inline constexpr Mode kModes[] = {kAppend, kRewrite};

// What a file that held `earlier` holds once `mode` has written `bytes`.
inline std::string After(ReportFileMode mode, const std::string& earlier,
                         const std::string& bytes = kNew) {
  return mode == ReportFileMode::Append ? earlier + bytes : bytes;
}

// Writes, and gives the message of the error, or nothing when it was written.
inline std::string Write(const char* name, ReportFileMode mode, std::string_view bytes = kNew,
                         const SystemCalls& calls = {}) {
  try {
    WriteReportFile(name, mode, bytes, calls);
    return "";
  } catch (const ReportFileError& error) {
    return error.what();
  }
}

// "<name> could not be written: <why>".
inline std::string CouldNotWrite(const std::string& name, const std::string& why) {
  return name + " could not be written: " + why;
}

}  // namespace zavok::test
