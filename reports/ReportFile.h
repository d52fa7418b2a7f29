// A report file in the current directory, written whole by one call: the
// memorial appended, the drawing data rewritten. A failure never damages
// what is already on disk, and other copies of the program writing the same
// file at the same moment neither mix their text with ours nor lose it.
#pragma once

#include <stdexcept>
#include <string_view>

namespace zavok {

enum class ReportFileMode { Append, Rewrite };

// A report file could not be written. The text names the file and the
// reason: "<file> could not be written: <reason>", or "<file> is not a
// regular file" for a pipe, a device or a socket in its place.
class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Append: the bytes follow the file's last byte, the file made when missing.
// Rewrite: afterwards the file holds only the bytes. A symbolic link is
// followed to the file it leads to. Once it returns the bytes are on the
// disk; when it throws ReportFileError the file holds what it held before.
void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes);

// Called once at program start. A report that would pass the file-size
// limit (ulimit -f) then fails with EFBIG, which WriteReportFile reports and
// takes back, where the signal would end the program with a memorial cut off
// in mid-line.
void IgnoreFileSizeSignal();

}  // namespace zavok
