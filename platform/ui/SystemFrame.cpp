/*
 * Asks the X server, over Qt's own connection, where a window's frame stands and how far inside it
 * the window lies. Both functions climb from the window to its ancestor just below the root,
 * measure there, and divide device pixels by the window's ratio. Each request waits for its reply;
 * a missing one gives the fallback, Qt's frame geometry or a zero offset.
 */
#include "platform/ui/SystemFrame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>

namespace platform::ui {
namespace {

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies with malloc and leaves them to the caller to free; a null reply stays null
// and can be tested.
template <class Reply>
Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

}  // namespace

QRect systemFrameGeometry(const QWidget* window)
{
    const QRect qt = window->frameGeometry();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // winId() below would create a native window for a widget without one, so such a widget leaves
    // here.
    if (!x11 || !window->windowHandle() || !window->testAttribute(Qt::WA_WState_Created)) return qt;
    xcb_connection_t* c = x11->connection();
    if (!c) return qt;
    // The manager puts the window into a frame of its own: the frame is the window's ancestor
    // that is a child of the root window.
    xcb_window_t top = xcb_window_t(window->winId());
    xcb_window_t root = XCB_NONE;
    for (int level = 0; level < 16; ++level) {
        auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) return qt;
        root = tree->root;
        if (tree->parent == root || tree->parent == XCB_NONE) break;
        top = tree->parent;
    }
    auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    auto at = own(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, top, root, 0, 0), nullptr));
    if (!geometry || !at) return qt;
    const int border = geometry->border_width;
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    // X widths leave the border out, so it is added on both sides: 800 wide with a border of 1 at
    // ratio 2 gives 802 / 2 = 401.
    return QRect(qRound(at->dst_x / ratio), qRound(at->dst_y / ratio),
                 qRound((geometry->width + 2 * border) / ratio),
                 qRound((geometry->height + 2 * border) / ratio));
}

QPoint systemFrameOffset(const QWidget* window)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !window->windowHandle() || !window->testAttribute(Qt::WA_WState_Created)) return {};
    xcb_connection_t* c = x11->connection();
    if (!c) return {};
    const xcb_window_t id = xcb_window_t(window->winId());
    xcb_window_t top = id;
    for (int level = 0; level < 16; ++level) {
        auto tree = own(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree) return {};
        if (tree->parent == tree->root || tree->parent == XCB_NONE) break;
        top = tree->parent;
    }
    // The window is itself the root's child: no frame lies around it to be offset from.
    if (top == id) return {};
    // One request: the window's corner in the frame's own coordinates, which no move of the
    // frame changes.
    auto at = own(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, top, 0, 0), nullptr));
    if (!at) return {};
    const qreal ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
    return QPoint(qRound(at->dst_x / ratio), qRound(at->dst_y / ratio));
}

}  // namespace platform::ui
