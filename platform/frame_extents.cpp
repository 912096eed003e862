#include "frame_extents.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace krandel {

namespace {

// How long the program sleeps between two looks at the stand-in's extents.
constexpr auto kLookAgainAfter = std::chrono::microseconds(250);

// xcb hands every reply over in memory of its own for the caller to free.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply) {
    return {reply, &std::free};
}

enum AtomIndex { kSupported, kSupportingCheck, kRequestExtents, kExtents, kAtomCount };

std::array<xcb_atom_t, kAtomCount> InternAtoms(xcb_connection_t* connection) {
    constexpr std::array<const char*, kAtomCount> names{
        "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
        "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    for (int index = 0; index < kAtomCount; ++index) {
        cookies[index] = xcb_intern_atom(connection, 0, std::strlen(names[index]), names[index]);
    }
    std::array<xcb_atom_t, kAtomCount> atoms{};
    for (int index = 0; index < kAtomCount; ++index) {
        const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[index], nullptr));
        atoms[index] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

unsigned int AskProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                         xcb_atom_t type, std::uint32_t count) {
    return xcb_get_property(connection, 0, window, property, type, 0, count).sequence;
}

// The property's 32-bit values, empty when it is not set or not of that shape.
template <typename Value>
std::vector<Value> Values(xcb_connection_t* connection, unsigned int asked) {
    // An error taken here is not passed on to Qt's event reader, which would log it.
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        Owned(xcb_get_property_reply(connection, xcb_get_property_cookie_t{asked}, &error));
    std::free(error);
    if (!reply || reply->format != 32) {
        return {};
    }
    const auto* values = static_cast<const Value*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest() {
    // Only windows of the X11 platform get a window manager's frame; the offscreen platform
    // answers to the X11 interface too, with or without a connection, and is not asked.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const std::array<xcb_atom_t, kAtomCount> atoms = InternAtoms(connection_);
    supportingCheckAtom_ = atoms[kSupportingCheck];
    requestAtom_ = atoms[kRequestExtents];
    extentsAtom_ = atoms[kExtents];
    // Whether a window manager is there to answer is read only with the answer, so that asking
    // waits for nothing but the atoms.
    supportingCheckReply_ =
        AskProperty(connection_, root, supportingCheckAtom_, XCB_ATOM_WINDOW, 1);
    supportedReply_ = AskProperty(connection_, root, atoms[kSupported], XCB_ATOM_ATOM,
                                  std::numeric_limits<std::uint32_t>::max() / 4);
    rootHintsUnread_ = true;
    // An ordinary top-level window that the window manager hears of but never sees mapped. It
    // carries the table's title, and its class named the way Qt names it: a window manager's
    // rules for this program (such as leaving it undecorated) go by them.
    standIn_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, standIn_, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const QByteArray title = QCoreApplication::applicationName().toUtf8();
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, standIn_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, title.size(), title.constData());
    QByteArray instance = qgetenv("RESOURCE_NAME");
    if (instance.isEmpty()) {
        instance = QFileInfo(QCoreApplication::arguments().value(0)).fileName().toLocal8Bit();
    }
    const QByteArray windowClass = instance + '\0' + title + '\0';
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, standIn_, XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, windowClass.size(), windowClass.constData());
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = standIn_;
    request.type = requestAtom_;
    xcb_send_event(connection_, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

FrameExtentsRequest::~FrameExtentsRequest() {
    if (connection_ == nullptr) {
        return;
    }
    if (rootHintsUnread_) {
        xcb_discard_reply(connection_, supportingCheckReply_);
        xcb_discard_reply(connection_, supportedReply_);
    }
    xcb_destroy_window(connection_, standIn_);
    xcb_flush(connection_);
}

// A window manager that has gone may have left its hints on the root window behind; the one
// running names a window of its own that names itself.
bool FrameExtentsRequest::ManagerOffersRequest() {
    const auto check = Values<xcb_window_t>(connection_, supportingCheckReply_);
    const auto supported = Values<xcb_atom_t>(connection_, supportedReply_);
    rootHintsUnread_ = false;
    if (check.size() != 1 ||
        std::find(supported.begin(), supported.end(), requestAtom_) == supported.end()) {
        return false;
    }
    const auto itself =
        Values<xcb_window_t>(connection_, AskProperty(connection_, check.front(),
                                                      supportingCheckAtom_, XCB_ATOM_WINDOW, 1));
    return itself.size() == 1 && itself.front() == check.front();
}

std::optional<QMargins> FrameExtentsRequest::Answer(std::chrono::milliseconds patience) {
    if (!rootHintsUnread_ || !ManagerOffersRequest()) {
        return std::nullopt;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Left, right, top, bottom, in the screen's own pixels.
        const auto extents = Values<std::uint32_t>(
            connection_, AskProperty(connection_, standIn_, extentsAtom_, XCB_ATOM_CARDINAL, 4));
        if (extents.size() == 4) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            const qreal ratio = screen != nullptr ? screen->devicePixelRatio() : 1.0;
            const auto pixels = [ratio](std::uint32_t device) {
                return static_cast<int>(std::lround(device / ratio));
            };
            return QMargins(pixels(extents[0]), pixels(extents[2]), pixels(extents[1]),
                            pixels(extents[3]));
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kLookAgainAfter);
    }
}

} // namespace krandel
