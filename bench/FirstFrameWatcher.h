// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <xcb/xcb.h>

// Watches an X server for the first frame of a program being started: the
// first damage that the DAMAGE extension reports inside a top-level window
// mapped since Begin(). The damage is tracked on the root window, which
// sees the drawing into every window on the screen, so no frame can slip
// past before a per-window tracker exists.
class FirstFrameWatcher {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        Clock::time_point when; // when the damage reached this client
        xcb_window_t window;
        int width;
        int height;
    };

    // Connects to $DISPLAY; throws std::runtime_error when that fails or the
    // server lacks DAMAGE.
    FirstFrameWatcher();
    ~FirstFrameWatcher();

    FirstFrameWatcher(const FirstFrameWatcher&) = delete;
    FirstFrameWatcher& operator=(const FirstFrameWatcher&) = delete;

    // From now on, only windows mapped after this call count.
    void Begin();
    // Waits for the first frame as long as alive() holds, at most limit.
    std::optional<Frame> WaitForFirstFrame(const std::function<bool()>& alive,
                                           Clock::duration limit);
    // Waits until nothing has been drawn on the screen for quiet, at most
    // limit; false if the screen never went quiet.
    bool WaitForQuiet(Clock::duration quiet, Clock::duration limit);
    // The process id a window announces in _NET_WM_PID, 0 without one.
    std::uint32_t WindowPid(xcb_window_t window);

private:
    struct Damage {
        Clock::time_point when;
        xcb_rectangle_t area; // root coordinates
    };

    // Handles the events that arrive until one is damage or until passes.
    std::optional<Damage> NextDamage(Clock::time_point until);
    void Track(const xcb_generic_event_t& event);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    std::uint8_t m_damageEventBase = 0;
    std::uint32_t m_damage = 0;
    // Children of the root by their geometry, and those mapped since Begin.
    std::map<xcb_window_t, xcb_rectangle_t> m_topLevels;
    std::map<xcb_window_t, xcb_rectangle_t> m_mapped;
};
