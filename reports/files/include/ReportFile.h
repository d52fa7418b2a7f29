// A report file, written whole by one call: appended to, or rewritten. The
// writer knows nothing of what the bytes say; it keeps what is already on
// the disk whole through every failure it can foresee, lets other copies of
// the program write the same file at the same moment without mixing their
// text, and applies the kernel's protections of shared folders at Debian's
// settings whatever the system's own settings are, since the program often
// runs as root in /tmp or in a project folder that a group shares.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace zavok {

enum class ReportFileMode { Append, Rewrite };

// A report file could not be written. The text names the file and the
// reason: "<file> could not be written: <reason>", or "<file> is not a
// regular file" for a pipe, a device or a socket in its place.
class ReportFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The system calls whose failure decides what a report leaves behind. The
// program runs with the real ones; a test puts a failing one in place of
// one of them, for the faults that a real file system seldom shows on
// demand, and a benchmark one that does not flush.
struct SystemCalls {
  // Opens or makes a file in a folder, like openat with its mode.
  int (*openat)(int folder, const char* name, int flags, mode_t mode) = OpenAt;
  int (*fstat)(int, struct stat*) = ::fstat;
  ssize_t (*write)(int, const void*, std::size_t) = ::write;
  int (*fsync)(int) = ::fsync;
  int (*fchown)(int, uid_t, gid_t) = ::fchown;
  int (*fchmod)(int, mode_t) = ::fchmod;
  int (*ftruncate)(int, off_t) = ::ftruncate;
  int (*renameat2)(int, const char*, int, const char*, unsigned) = ::renameat2;

  static int OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
  }
};

// Append: the bytes follow the file's last byte. Rewrite: afterwards the
// file holds only the bytes, in a new file that takes the old one's place
// and settings, or written over the old text in place where the old file
// has other hard links or no new file can take its place. A new file is
// made whole before it gets its name, and never takes the place of a name
// that came meanwhile: no empty or half file is ever seen under the name.
// Where the file system makes files without a name (ext4, xfs, btrfs,
// tmpfs) nothing is left behind by a kill or a power cut either; elsewhere
// (NFS) the new text is written under a short temporary name beside.
//
// A symbolic link is followed to the file it leads to, through any chain of
// links, but nothing is ever made at a link's end. In a sticky folder:
// - that every user may write (like /tmp), a link is followed only where it
//   belongs to this user or to the folder's owner (fs.protected_symlinks);
// - that every user or its group may write, a file is written only where
//   it belongs to this user or to the folder's owner (fs.protected_regular
//   at 2), and only where it has no other hard link: who made a name cannot
//   be told from the file (what fs.protected_hardlinks guards against).
// A pipe, a device or a socket is refused without being opened.
//
// Another program may hold the file: a lock (flock), or a lease (an NFS
// server's or a file server's) that the command asks it to give up. The
// command tries for two seconds, then writes nothing and says the file is
// in use by another program. Those two seconds are spent on the caller's
// thread.
//
// Once it returns the bytes are on the disk. When it throws the file holds
// what it held before, except where the message says more: bytes of the
// new text that could not be taken back, or a file rewritten in place over
// whose old text an I/O error struck ("; it is left incomplete").
void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes,
                     const SystemCalls& calls = {});

// Called once at program start. A report that would pass the file-size
// limit (ulimit -f) then fails with EFBIG, which WriteReportFile reports and
// takes back, where the signal would end the program with a memorial cut off
// in mid-line.
void IgnoreFileSizeSignal();

}  // namespace zavok
