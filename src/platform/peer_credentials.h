#pragma once
// Who is at the other end of a local (Unix domain) socket, as the kernel
// vouches for it: the only answer a listener or a caller can trust, whatever
// the socket's name or its file's owner claim.

#include <optional>
#include <sys/types.h>

namespace zeb {

// The user id of the process at the other end of the connected local socket
// `fd`; nullopt when the kernel cannot tell (not such a socket).
std::optional<uid_t> PeerUserId(int fd);

// True when the other end of `fd` runs as this process's user.
bool PeerIsThisUser(int fd);

}  // namespace zeb
