#pragma once

#include <QMargins>
#include <chrono>
#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace krandel {

// Asks an X11 window manager, before any window of the program is shown, how wide a frame it
// will put around a top-level window (the frame extents request of the extended window manager
// hints, made for a stand-in window that is never mapped). Knowing that, the table window gets
// its client size before its first map and is never seen at a wrong size. Asking costs one round
// trip to the X server; the window manager answers while the table is being built.
//
// On any other platform, and with no window manager or one that does not offer the request,
// there is no answer.
class FrameExtentsRequest {
public:
    FrameExtentsRequest();
    ~FrameExtentsRequest();
    FrameExtentsRequest(const FrameExtentsRequest&) = delete;
    FrameExtentsRequest& operator=(const FrameExtentsRequest&) = delete;

    // The frame around a window, in the program's pixels, once the window manager has told;
    // nothing if it has not within the patience given. Asked once.
    std::optional<QMargins> Answer(std::chrono::milliseconds patience);

private:
    bool ManagerOffersRequest();

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t standIn_ = 0;
    std::uint32_t supportingCheckAtom_ = 0;
    std::uint32_t requestAtom_ = 0;
    std::uint32_t extentsAtom_ = 0;
    // The root window's hints, asked for with the request and read with the answer.
    unsigned int supportingCheckReply_ = 0;
    unsigned int supportedReply_ = 0;
    bool rootHintsUnread_ = false;
};

} // namespace krandel
