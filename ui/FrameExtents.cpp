#include "FrameExtents.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zavok {
namespace {

#if QT_CONFIG(xcb)

// An xcb reply, freed with free() as xcb asks.
template <class T>
std::unique_ptr<T, decltype(&std::free)> Own(T* reply) {
  return {reply, &std::free};
}

xcb_atom_t Atom(xcb_connection_t* x, std::string_view name) {
  const auto reply = Own(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property of 32-bit items; empty when the window does not have it.
std::vector<std::uint32_t> Items32(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property,
                                   xcb_atom_t type) {
  const auto reply =
      Own(xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {items, items + xcb_get_property_value_length(reply.get()) / 4};
}

// The window manager's answer in device pixels, if it takes the request
// and answers in time.
std::optional<QMargins> RequestedExtents(xcb_connection_t* x, xcb_window_t window) {
  const auto geometry = Own(xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
  if (!geometry) return std::nullopt;
  const xcb_window_t root = geometry->root;
  const xcb_atom_t request = Atom(x, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(x, "_NET_FRAME_EXTENTS");
  // Without a window manager that takes the request (or with none at all,
  // as under a bare X server) nobody would answer.
  const std::vector<std::uint32_t> supported =
      Items32(x, root, Atom(x, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(x, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(x);

  // The window manager sets the property on the unmapped window when it
  // handles the request, as a rule within a millisecond; the wait is bounded
  // so that a window manager that never answers delays the start only a
  // little.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  do {
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> e = Items32(x, window, extents, XCB_ATOM_CARDINAL);
    if (e.size() == 4) {
      return QMargins(static_cast<int>(e[0]), static_cast<int>(e[2]), static_cast<int>(e[1]),
                      static_cast<int>(e[3]));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

#endif

}  // namespace

QMargins FrameExtentsBeforeShow(QWidget& window) {
#if QT_CONFIG(xcb)
  // Only the xcb platform shows the window through an X connection of its
  // own (the offscreen platform may hold one for OpenGL, without windows).
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 && x11->connection() && QGuiApplication::platformName() == QLatin1String("xcb")) {
    const auto native =
        RequestedExtents(x11->connection(), static_cast<xcb_window_t>(window.winId()));
    if (native) {
      // X11 counts device pixels, the window's geometry logical ones: a part
      // of a logical pixel counts whole, so that a frame placed by these
      // margins never reaches past the place meant for it.
      const qreal ratio = window.devicePixelRatioF();
      const auto logical = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
      return {logical(native->left()), logical(native->top()), logical(native->right()),
              logical(native->bottom())};
    }
  }
#endif
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace zavok
