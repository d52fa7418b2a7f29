// A report file in the current directory, written whole by one call: the
// memorial appended, the drawing data rewritten. A failure leaves what is
// already on disk whole, and other copies of the program writing the same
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
// Rewrite: afterwards the file holds only the bytes.
//
// A symbolic link is followed to the file it leads to, but never to make a
// file at its end, and in a sticky folder that every user may write (like
// /tmp) only where it belongs to this user or to the folder's owner; a file
// of any other user there is not written either. A file that another
// program keeps locked for two seconds is not written.
//
// Once it returns the bytes are on the disk. When it throws ReportFileError
// the file holds what it held before, except where the message says more:
// bytes of the new text that could not be taken back, or a drawing file
// rewritten in place that an I/O error left incomplete.
void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes);

// Called once at program start. A report that would pass the file-size
// limit (ulimit -f) then fails with EFBIG, which WriteReportFile reports and
// takes back, where the signal would end the program with a memorial cut off
// in mid-line.
void IgnoreFileSizeSignal();

}  // namespace zavok
