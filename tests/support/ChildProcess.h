// Parts of a test that must run in processes of their own: other copies of
// the program on one file, and a file-size limit or a signal disposition
// that must not touch the test process itself.
#pragma once

#include <cerrno>
#include <string>
#include <string_view>

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zavok::test {

// Children wait at the gate until the test opens it, so that they start
// their work together.
class Gate {
 public:
  Gate() { EXPECT_EQ(pipe(ends_), 0); }
  ~Gate() {
    close(ends_[0]);
    Open();
  }
  Gate(const Gate&) = delete;
  Gate& operator=(const Gate&) = delete;

  void Open() {
    if (ends_[1] >= 0) close(ends_[1]);
    ends_[1] = -1;
  }
  // In a child: returns once the test has opened the gate.
  void Wait() {
    Open();  // the child's own copy of the open end
    char byte;
    while (read(ends_[0], &byte, 1) < 0 && errno == EINTR) {
    }
  }

 private:
  int ends_[2] = {-1, -1};
};

struct Child {
  pid_t pid;
  int said;  // the read end of what the child says
};

// Runs `body` in a child process, which says what `body` returns and ends
// with status 0.
template <class Body>
Child StartChild(Body&& body) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    close(ends[0]);
    const std::string said = body();
    for (std::string_view rest = said; !rest.empty();) {
      const ssize_t n = write(ends[1], rest.data(), rest.size());
      if (n <= 0) _exit(2);
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    _exit(0);
  }
  close(ends[1]);
  EXPECT_GT(pid, 0);
  return {pid, ends[0]};
}

struct Ending {
  std::string said;
  bool returned;  // ended with status 0, not by a signal or an exit of its own
};

inline Ending Finish(const Child& child) {
  Ending ending;
  char buffer[4096];
  for (ssize_t n; (n = read(child.said, buffer, sizeof buffer)) != 0;) {
    if (n > 0) {
      ending.said.append(buffer, static_cast<std::size_t>(n));
    } else if (errno != EINTR) {
      break;
    }
  }
  close(child.said);
  int status = 0;
  EXPECT_EQ(waitpid(child.pid, &status, 0), child.pid);
  ending.returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ending;
}

// The second user of the machine, as `setpriv --reuid=65534 --regid=65534
// --clear-groups` makes it.
inline constexpr uid_t kNobody = 65534;

// Runs `body` as the user nobody in a child process and gives what it says:
// nothing when all went well. Only root can change its user.
template <class Body>
std::string AsNobody(Body&& body) {
  return Finish(StartChild([&]() -> std::string {
           if (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
               setresuid(kNobody, kNobody, kNobody) != 0) {
             return "could not become nobody";
           }
           return body();
         }))
      .said;
}

}  // namespace zavok::test
