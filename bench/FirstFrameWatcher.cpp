// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstFrameWatcher.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <xcb/damage.h>

namespace {

using FreeDeleter = decltype([](void* p) { std::free(p); });
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

bool Intersects(const xcb_rectangle_t& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

} // namespace

FirstFrameWatcher::FirstFrameWatcher() {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection) != 0) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("cannot connect to the X server (is DISPLAY set?)");
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    m_root = screens.data->root;

    const xcb_query_extension_reply_t* damage =
        xcb_get_extension_data(m_connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        xcb_disconnect(m_connection);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    m_damageEventBase = damage->first_event;
    // The extension must be told our version before its first use.
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &events);
    m_damage = xcb_generate_id(m_connection);
    xcb_damage_create(m_connection, m_damage, m_root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(m_connection);
}

FirstFrameWatcher::~FirstFrameWatcher() {
    xcb_damage_destroy(m_connection, m_damage);
    xcb_disconnect(m_connection);
}

void FirstFrameWatcher::Begin() {
    m_mapped.clear();
}

std::optional<FirstFrameWatcher::Frame>
FirstFrameWatcher::WaitForFirstFrame(const std::function<bool()>& alive, Clock::duration limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    // Short slices, so that a program that dies is noticed at once.
    constexpr auto slice = std::chrono::milliseconds(20);
    while (Clock::now() < deadline && alive()) {
        const std::optional<Damage> damage = NextDamage(std::min(deadline, Clock::now() + slice));
        if (!damage) {
            continue;
        }
        for (const auto& [window, geometry] : m_mapped) {
            if (Intersects(damage->area, geometry)) {
                return Frame{damage->when, window, geometry.width, geometry.height};
            }
        }
    }
    return std::nullopt;
}

bool FirstFrameWatcher::WaitForQuiet(Clock::duration quiet, Clock::duration limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    Clock::time_point lastDamage = Clock::now();
    while (Clock::now() < deadline) {
        const Clock::time_point quietFrom = lastDamage + quiet;
        if (Clock::now() >= quietFrom) {
            return true;
        }
        if (const std::optional<Damage> damage = NextDamage(std::min(deadline, quietFrom))) {
            lastDamage = damage->when;
        }
    }
    return false;
}

std::uint32_t FirstFrameWatcher::WindowPid(xcb_window_t window) {
    static constexpr char name[] = "_NET_WM_PID";
    Reply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 1, std::strlen(name), name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE) {
        return 0;
    }
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!property || xcb_get_property_value_length(property.get()) != 4) {
        return 0;
    }
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(property.get()), sizeof pid);
    return pid;
}

std::optional<FirstFrameWatcher::Damage> FirstFrameWatcher::NextDamage(Clock::time_point until) {
    for (;;) {
        Reply<xcb_generic_event_t> event(xcb_poll_for_event(m_connection));
        if (event) {
            const Clock::time_point now = Clock::now();
            if ((event->response_type & 0x7f) == m_damageEventBase + XCB_DAMAGE_NOTIFY) {
                const auto& notify = reinterpret_cast<const xcb_damage_notify_event_t&>(*event);
                // Repaired at once, so that the next drawing is reported too.
                xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
                xcb_flush(m_connection);
                return Damage{now, notify.area};
            }
            Track(*event);
            continue;
        }
        if (xcb_connection_has_error(m_connection) != 0) {
            throw std::runtime_error("lost the connection to the X server");
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return std::nullopt;
        }
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        poll(&socket, 1, int(left));
    }
}

void FirstFrameWatcher::Track(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        if (created.parent == m_root) {
            m_topLevels[created.window] = {created.x, created.y, created.width, created.height};
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        const xcb_rectangle_t geometry{configured.x, configured.y, configured.width,
                                       configured.height};
        if (m_topLevels.contains(configured.window)) {
            m_topLevels[configured.window] = geometry;
        }
        if (m_mapped.contains(configured.window)) {
            m_mapped[configured.window] = geometry;
        }
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        const auto found = m_topLevels.find(mapped.window);
        if (mapped.override_redirect == 0 && found != m_topLevels.end()) {
            m_mapped[mapped.window] = found->second;
        }
        break;
    }
    case XCB_UNMAP_NOTIFY:
        m_mapped.erase(reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window);
        break;
    case XCB_DESTROY_NOTIFY: {
        const xcb_window_t window =
            reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
        m_mapped.erase(window);
        m_topLevels.erase(window);
        break;
    }
    default: // errors and everything else
        break;
    }
}
