/*
 * Forks children that switch from root to another user, one of them a small Unix-socket server,
 * and leaves each running until the caller passes its id to Stop.
 */
#include "other_user.h"

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace zeb::test {

std::optional<OtherUser> OtherUserForTests() {
  if (::geteuid() != 0) return std::nullopt;
  if (const passwd* entry = ::getpwnam("nobody"); entry && entry->pw_uid != 0)
    return OtherUser{entry->pw_uid, entry->pw_gid};
  return OtherUser{65534, 65534};
}

pid_t StartAs(const OtherUser& user, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  // The order matters: once setuid has given up root, the process can no longer change its groups.
  // Exit code 120 tells a failed switch from a result of `body`, which runs only after all three
  // calls succeeded.
  if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) ::_exit(120);
  ::_exit(body());
}

void Stop(pid_t child) {
  // StartAs passes on fork's -1, and kill would take -1 or 0 as a whole set of processes.
  if (child <= 0) return;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

pid_t StartListenerAs(const OtherUser& user, const std::string& socketPath,
                      const std::string& answer) {
  const pid_t child = StartAs(user, [&] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 8) != 0)
      return 121;
    // Never returns, so the child lives until it is killed.
    for (;;) {
      const int client = ::accept(fd, nullptr, nullptr);
      if (client < 0) continue;
      char request[64];
      if (::read(client, request, sizeof request) > 0 && !answer.empty())
        (void)!::write(client, answer.data(), answer.size());
      ::close(client);
    }
  });
  // Polls for at most 500 × 10 ms, about 5 seconds, then returns the child's id either way.
  struct stat info;
  for (int wait = 0; wait < 500 && ::lstat(socketPath.c_str(), &info) != 0; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return child;
}

}  // namespace zeb::test
