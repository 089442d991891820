#pragma once

// What the platform's X11 parts ask the X server directly: xcb hands each reply over to be freed
// by the caller.
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pastewren::native {

template <typename Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

// The atom of that name, made when it does not exist yet; None when the server does not answer.
inline xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace pastewren::native
