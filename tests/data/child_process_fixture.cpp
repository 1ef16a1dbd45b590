#include "data/child_process_fixture.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

ChildResult InChild(const std::function<int(std::string& out)>& body) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {-1, "pipe failed"};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    std::string out;
    const int code = body(out);
    (void)!::write(pipeFds[1], out.data(), out.size());
    ::_exit(code);
  }
  ::close(pipeFds[1]);
  ChildResult result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
  ::close(pipeFds[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

bool CanRunUnprivileged() {
  return ::geteuid() != 0 || ::getpwnam("nobody") != nullptr;
}

bool DropRoot() {
  if (::geteuid() != 0) return true;
  const passwd* nobody = ::getpwnam("nobody");
  return nobody != nullptr && ::setgid(nobody->pw_gid) == 0 && ::setuid(nobody->pw_uid) == 0;
}
