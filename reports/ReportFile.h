// A report file in the current directory, opened, written and closed within
// one menu command. A failure never damages what is already on disk: in
// Rewrite the new text goes to a temporary file beside the old one, which
// replaces it only when complete; in Append the file is cut back to its
// length at the open, and a file that the open created is removed again.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "ReportLine.h"

namespace zavok {

enum class ReportFileMode { Append, Rewrite };

// A report file could not be opened, written or closed. The text names the
// file and the system's reason.
class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ReportFile;

// Append: created when missing, new text after the last byte. Rewrite:
// afterwards the file holds only the new text. Throws ReportFileError.
ReportFile OpenReportFile(std::string_view name, ReportFileMode mode);

// Writes the line and its line end at the end of the file. Throws
// ReportFileError, after which the file is as it was before the open.
void WriteReportLine(ReportFile& file, const ReportLine& line, char separator);

// Once it returns, the file holds every line written to it, on the disk.
// Throws ReportFileError, after which the file is as it was before the open.
void CloseReportFile(ReportFile& file);

class ReportFile {
 public:
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  // A file left open, by an error on the way, is taken back like a failure.
  ~ReportFile();

 private:
  ReportFile(std::string_view name, ReportFileMode mode);
  void OpenTemporary();
  void OpenForAppend();
  void Write(std::string_view bytes);
  void Close();
  [[noreturn]] void Fail(int error);
  void TakeBack() noexcept;

  friend ReportFile OpenReportFile(std::string_view name, ReportFileMode mode);
  friend void WriteReportLine(ReportFile& file, const ReportLine& line, char separator);
  friend void CloseReportFile(ReportFile& file);

  std::string name_;
  ReportFileMode mode_;
  int fd_ = -1;
  std::string temporaryName_;  // Rewrite: where the text goes until the close
  off_t lengthAtOpen_ = 0;     // Append
  bool created_ = false;       // Append: the open created the file
};

}  // namespace zavok
