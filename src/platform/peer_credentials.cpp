/*
 * Asks the kernel through SO_PEERCRED for the user behind a socket and compares that with this
 * process's effective user id.
 */
#include "platform/peer_credentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace zeb {

std::optional<uid_t> PeerUserId(int fd) {
  struct ucred credentials {};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof credentials)
    return std::nullopt;
  return credentials.uid;
}

bool PeerIsThisUser(int fd) {
  const std::optional<uid_t> peer = PeerUserId(fd);
  // An unknown peer gives false, the same as a different user.
  return peer && *peer == ::geteuid();
}

}  // namespace zeb
