#pragma once

// What the platform's X11 parts ask the X server directly, on the connection Qt has made: xcb
// hands each reply over to be freed by the caller.
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace pastewren::native {

// The strip's X connection; none when it does not run on X11.
inline xcb_connection_t* X11Connection()
{
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->connection();
    return nullptr;
}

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
