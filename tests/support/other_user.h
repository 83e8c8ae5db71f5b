#pragma once
// A second user for tests of what one user's files and sockets mean to
// another. Only root can act as someone else; other runs skip such tests.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace zeb::test {

// When this process runs as root: the user id of "nobody" (65534 where there
// is no such entry) and its group, for a child to switch to. nullopt otherwise.
struct OtherUser {
  uid_t uid;
  gid_t gid;
};
std::optional<OtherUser> OtherUserForTests();

// The reason a test gives when it skips for want of a second user.
inline constexpr const char* kNeedsRoot = "needs root, to act as a second user";

// Runs `body` in a child process as `user` (group first, then user), and
// returns the child's id without waiting; the child ends with `body`'s result
// as exit code. `body` may only make plain system calls.
pid_t StartAs(const OtherUser& user, const std::function<int()>& body);

// Ends a child started by StartAs and waits for it.
void Stop(pid_t child);

// A listener at `socketPath` that answers every connection with `answer`
// (or keeps silent when it is empty), run as `user`. The path must lie in a
// directory that the user may write. Returns once the socket exists.
pid_t StartListenerAs(const OtherUser& user, const std::string& socketPath,
                      const std::string& answer);

}  // namespace zeb::test
