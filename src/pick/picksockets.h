#pragma once

// POSIX: what both ends of the pick channel do with its Unix sockets (pickclient_posix.cpp).

namespace pastewren::picksockets {

// A stream socket, or one taken from a listening socket, that no started program inherits and
// that never blocks; -1 on a failure (errno says why).
int NewSocket();
int AcceptFrom(int listening);

// Whether the other end of a connected socket runs as this user.
bool PeerIsThisUser(int fd);

} // namespace pastewren::picksockets
