/*
 * Drives an X server for end-to-end tests over XCB: it connects to the display named by DISPLAY,
 * reads window properties, tree and geometry, finds client windows by title or process id, fakes
 * pointer and key input through the XTEST extension, and reads screen pixels back to check what
 * was drawn. Every XCB reply is handed to Reply, so it is freed on each return path. The input
 * methods end with sync, so the server has handled the events before the test looks at the screen.
 * waitUntil and waitForWindow poll a condition every 10 ms until it holds or the deadline passes.
 */
#include "x_driver.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <xcb/xtest.h>

namespace e2e {

namespace {

// XCB allocates its replies with malloc; this owner frees them with std::free, and a null reply
// (an error) stays empty and tests false.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* raw)
{
    return Reply<T>(raw, &std::free);
}

} // namespace

// A failed connection is closed at once and not kept; only a working one sets m_connection and
// takes the first screen and its root window, and the destructor disconnects only that one.
XDriver::XDriver()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_root = m_screen->root;
}

XDriver::~XDriver()
{
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
}

// only_if_exists is 0, so the server creates the atom if it lacks it; XCB_ATOM_NONE comes back
// only when the request fails.
xcb_atom_t XDriver::atom(const char* name)
{
    const auto cookie =
        xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const auto answer = reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    return answer ? answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A round trip whose reply is thrown away: once it arrives, the server has handled every request
// sent before it.
void XDriver::sync()
{
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

// The length is counted in 4-byte units, so up to 4 MiB is read; anything not in 8-bit format, or
// absent, gives an empty string.
std::string XDriver::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto answer = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1U << 20U),
        nullptr));
    if (!answer || answer->format != 8)
        return {};
    const auto* bytes = static_cast<const char*>(xcb_get_property_value(answer.get()));
    return {bytes, static_cast<std::size_t>(xcb_get_property_value_length(answer.get()))};
}

// The value length is in bytes, hence the division by 4: a property holding two windows is 8 bytes
// and yields two values.
std::vector<std::uint32_t> XDriver::cardinals(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto answer = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 4096), nullptr));
    if (!answer || answer->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(answer.get()));
    return {values, values + xcb_get_property_value_length(answer.get()) / 4};
}

// The children come in stacking order, bottom first; an unknown window gives an empty list.
std::vector<xcb_window_t> XDriver::children(xcb_window_t window)
{
    const auto answer =
        reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
    if (!answer)
        return {};
    const xcb_window_t* first = xcb_query_tree_children(answer.get());
    return {first, first + xcb_query_tree_children_length(answer.get())};
}

// An empty string means neither the UTF-8 name nor the older WM_NAME holds any text.
std::string XDriver::title(xcb_window_t window)
{
    std::string name = property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
    if (name.empty())
        name = property(window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY);
    return name;
}

// Looks only two levels deep: a named child of the root is a client, and an unnamed one is taken
// as a frame whose named children are the clients.
std::vector<xcb_window_t> XDriver::clientWindows()
{
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    // Names of all windows of one level are asked for at once, so a sweep costs a few round
    // trips whatever the number of windows.
    const auto named = [&](const std::vector<xcb_window_t>& windows) {
        std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> cookies;
        cookies.reserve(windows.size());
        for (const xcb_window_t window : windows) {
            cookies.emplace_back(
                xcb_get_property(m_connection, 0, window, netName, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME,
                                 XCB_GET_PROPERTY_TYPE_ANY, 0, 0));
        }
        std::vector<bool> result;
        result.reserve(windows.size());
        for (const auto& [net, wm] : cookies) {
            const auto a = reply(xcb_get_property_reply(m_connection, net, nullptr));
            const auto b = reply(xcb_get_property_reply(m_connection, wm, nullptr));
            // With a length of 0 the reply holds only the type; a type other than None means the
            // property exists, even if it is empty.
            result.push_back((a && a->type != XCB_ATOM_NONE) || (b && b->type != XCB_ATOM_NONE));
        }
        return result;
    };

    std::vector<xcb_window_t> clients;
    const std::vector<xcb_window_t> top = children(m_root);
    const std::vector<bool> topNamed = named(top);
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (topNamed[i]) {
            clients.push_back(top[i]);
            continue;
        }
        const std::vector<xcb_window_t> inner = children(top[i]);
        const std::vector<bool> innerNamed = named(inner);
        for (std::size_t j = 0; j < inner.size(); ++j) {
            if (innerNamed[j])
                clients.push_back(inner[j]);
        }
    }
    return clients;
}

std::vector<xcb_window_t> XDriver::windowsTitled(const std::string& wanted)
{
    std::vector<xcb_window_t> found;
    for (const xcb_window_t window : clientWindows()) {
        if (title(window) == wanted)
            found.push_back(window);
    }
    return found;
}

// Each call sweeps every client window and asks each for its _NET_WM_PID, so it costs a round trip
// per window.
std::vector<xcb_window_t> XDriver::windowsOf(pid_t pid)
{
    std::vector<xcb_window_t> found;
    for (const xcb_window_t window : clientWindows()) {
        if (pidOf(window) == pid)
            found.push_back(window);
    }
    return found;
}

pid_t XDriver::pidOf(xcb_window_t window)
{
    const auto values = cardinals(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    // A window without _NET_WM_PID reports 0.
    return values.empty() ? 0 : static_cast<pid_t>(values.front());
}

xcb_window_t XDriver::transientFor(xcb_window_t window)
{
    const auto values = cardinals(window, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : values.front();
}

bool XDriver::exists(xcb_window_t window)
{
    return reply(xcb_get_window_attributes_reply(
               m_connection, xcb_get_window_attributes(m_connection, window), nullptr)) != nullptr;
}

bool XDriver::viewable(xcb_window_t window)
{
    const auto answer = reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    return answer && answer->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Translating the point (0, 0) to the root gives the window's screen position however deeply it
// sits inside frames.
Point XDriver::origin(xcb_window_t window)
{
    const auto answer = reply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return answer ? Point{answer->dst_x, answer->dst_y} : Point{};
}

// X geometry gives the inside size, without the window's own border.
Point XDriver::size(xcb_window_t window)
{
    const auto answer = reply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    return answer ? Point{answer->width, answer->height} : Point{};
}

xcb_window_t XDriver::activeWindow()
{
    const auto values = cardinals(m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : values.front();
}

// _NET_CLIENT_LIST_STACKING lists clients bottom to top, so the last entry is the topmost.
xcb_window_t XDriver::topmostClient()
{
    const auto values = cardinals(m_root, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    return values.empty() ? xcb_window_t{XCB_WINDOW_NONE} : values.back();
}

// Detail 0 makes the motion absolute, to the given position on the root.
void XDriver::moveTo(Point at)
{
    xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root,
                        static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 0);
    sync();
}

// Walks from the focused window up through its parents, so a window counts as focused when the
// focus lies on it or any descendant; the walk stops at the root or None.
bool XDriver::hasFocus(xcb_window_t window)
{
    const auto focus =
        reply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus)
        return false;
    for (xcb_window_t current = focus->focus; current != XCB_WINDOW_NONE && current != m_root;) {
        if (current == window)
            return true;
        const auto tree = reply(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, current), nullptr));
        current = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
    }
    return false;
}

// Within 5 pixels counts as the same spot: after a click at (100, 100), a click at (103, 98) waits
// until DoubleClickTime has passed since the first.
void XDriver::click(Point at)
{
    // Two clicks on one spot in quick succession are a double-click, not two clicks.
    const bool sameSpot =
        std::abs(at.x - m_lastClick.x) <= 5 && std::abs(at.y - m_lastClick.y) <= 5;
    if (sameSpot)
        std::this_thread::sleep_until(m_lastClickTime + DoubleClickTime);
    pressAndRelease(at);
}

// Skips that wait, so two calls on one spot in quick succession can reach the program as a
// double-click.
void XDriver::clickAtOnce(Point at)
{
    pressAndRelease(at);
}

// Press and release carry no position; button 1 acts wherever moveTo left the pointer.
void XDriver::pressAndRelease(Point at)
{
    // At a hand's pace: a pointer that jumps and presses in the same millisecond can reach the
    // program with the press or release at the wrong place.
    const auto pause = [this] {
        sync();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    moveTo(at);
    pause();
    xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    pause();
    xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    pause();
    m_lastClick = at;
    // The time is taken after the release, which is where click measures the double-click gap
    // from.
    m_lastClickTime = std::chrono::steady_clock::now();
}

// Scans the whole keyboard mapping and returns the lowest keycode carrying the keysym in any
// column, or 0 when none does.
xcb_keycode_t XDriver::keycodeOf(std::uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    // With keycodes 8 to 255 this is 248 codes.
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    const auto answer = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, count), nullptr));
    if (!answer)
        return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(answer.get());
    const int perCode = answer->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int column = 0; column < perCode; ++column) {
            if (symbols[code * perCode + column] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        }
    }
    return 0;
}

void XDriver::pressKey(std::uint32_t keysym)
{
    const xcb_keycode_t code = keycodeOf(keysym);
    xcb_test_fake_input(m_connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    sync();
    // Holds the key for 20 ms, the same hand's pace the pointer uses.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    xcb_test_fake_input(m_connection, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
    sync();
}

// Reads one pixel of the root window; fewer than 4 bytes of image data, or no root visual found,
// gives {-1, -1, -1}.
Rgb XDriver::pixel(Point at)
{
    const auto answer = reply(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                      static_cast<std::int16_t>(at.x), static_cast<std::int16_t>(at.y), 1, 1, ~0U),
        nullptr));
    if (!answer || xcb_get_image_data_length(answer.get()) < 4)
        return {-1, -1, -1};
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(answer.get()), sizeof value);
    // The root visual says where each channel lies in a pixel.
    const xcb_visualtype_t* visual = nullptr;
    for (auto depths = xcb_screen_allowed_depths_iterator(m_screen); depths.rem != 0 && !visual;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == m_screen->root_visual) {
                visual = visuals.data;
                break;
            }
        }
    }
    if (visual == nullptr)
        return {-1, -1, -1};
    // Scales each channel to 0 to 255: with mask 0xff0000 the shift is 16 and top 255, so the
    // value stays as it is; a 5-bit mask has top 31, and 31 becomes 255.
    const auto channel = [value](std::uint32_t mask) {
        const int shift = __builtin_ctz(mask);
        const std::uint32_t top = mask >> shift;
        return static_cast<int>(((value & mask) >> shift) * 255U / top);
    };
    return {channel(visual->red_mask), channel(visual->green_mask), channel(visual->blue_mask)};
}

// Asks the client to close the window through WM_DELETE_WINDOW, as a window manager's close button
// does; the client decides what to do.
void XDriver::close(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask, X delivers the event to the client that created the window.
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    sync();
}

// The condition is checked before the deadline, so even a zero timeout checks it once.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Returns the first viewable window whose title matches exactly, or XCB_WINDOW_NONE when none
// shows in time.
xcb_window_t waitForWindow(XDriver& x, const std::string& title, std::chrono::milliseconds timeout)
{
    xcb_window_t found = XCB_WINDOW_NONE;
    waitUntil(
        [&] {
            for (const xcb_window_t window : x.windowsTitled(title)) {
                if (x.viewable(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

} // namespace e2e
