// A new file in the folder of the file found, written whole and flushed
// before it gets its name: killed or cut off on the way, the command leaves
// nothing behind in the folder.
#pragma once

#include <string>

#include "FileSystem.h"

namespace zavok {

class NewFile {
 public:
  explicit NewFile(const Writing& w, const FoundFile& found) : w_(w), found_(found) {}
  // Removes the temporary name, where the file still has one.
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Makes the file with the mode given, which the umask and the folder's
  // default ACL narrow as for any new file: a file without a name
  // (O_TMPFILE) where the system makes one, else one under a temporary
  // name of its own. Returns 0 or the error.
  int Make(mode_t mode);
  int fd() const { return fd_.get(); }
  // Writes the command's bytes into it and flushes them to the disk.
  // Returns 0 or the error.
  int Fill();

  // Gives it the found name, which no file had: never in place of a name
  // that came meanwhile, which gives EEXIST. Returns 0 or the error.
  int TakeFreeName();
  // Puts it in the place of the found file. Returns 0 or the error.
  int Replace();

 private:
  int LinkUnnamedAs(const std::string& name);
  template <class Try>
  int UnderATemporaryName(Try tryName);

  const Writing& w_;
  const FoundFile& found_;
  FileDescriptor fd_{-1};
  std::string temporary_;  // the name it has until it gets the file's own
};

// Makes the missing file, with the command's bytes in it, under the found
// name. Returns 0, EEXIST where a file took the name meanwhile, or the
// error.
int MakeMissingFile(const Writing& w, const FoundFile& found);

}  // namespace zavok
