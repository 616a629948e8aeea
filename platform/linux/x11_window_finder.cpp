#include "platform/linux/x11_window_finder.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <pthread.h>
#include <string>
#include <xcb/xcb.h>

#include "platform/linux/window_title.h"

namespace platform {

namespace {

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};

template <typename Reply> std::unique_ptr<Reply, FreeDeleter> owned(Reply* reply)
{
    return std::unique_ptr<Reply, FreeDeleter>(reply);
}

// Writing to a server that has gone away raises SIGPIPE, which would end the program. The
// signal is held back while we talk to the server and dropped afterwards.
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~SigpipeHeld()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

private:
    sigset_t m_pipe{};
    sigset_t m_previous{};
    bool m_wasPending = false;
};

std::string_view valueOf(const xcb_get_property_reply_t& reply)
{
    return {static_cast<const char*>(xcb_get_property_value(&reply)),
            static_cast<std::size_t>(xcb_get_property_value_length(&reply))};
}

// Enough bytes for any name as long as the title in any encoding we read; a longer one cannot
// match, so its tail is never transferred.
std::uint32_t nameLimitInWords(std::size_t titleLength)
{
    return static_cast<std::uint32_t>((titleLength * 8 + 32) / 4 + 1);
}

// On a root or any other window that may hold clients: children coming and going, and names,
// the client list and WM_STATE changing. On any other window we read: its properties.
constexpr std::uint32_t WindowEvents =
    XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
constexpr std::uint32_t PropertyEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;

// Names are read at least this far, so that most titles looked for later find them read.
constexpr std::uint32_t LeastNameWords = 64;

bool contains(const std::vector<std::uint32_t>& ordered, std::uint32_t window)
{
    return std::binary_search(ordered.begin(), ordered.end(), window);
}

} // namespace

X11WindowFinder::X11WindowFinder() = default;

X11WindowFinder::~X11WindowFinder()
{
    disconnect();
}

bool X11WindowFinder::windowExists(std::string_view title)
{
    SigpipeHeld held;
    if (!connected())
        return false;
    catchUp();
    const std::u32string wanted = decodeOwnTitle(title);
    const std::vector<Candidate> windows = topLevelWindows();
    bool found = false;
    if (!windows.empty()) {
        windowListRead();
        found = anyNamed(windows, wanted, nameLimitInWords(wanted.size()));
    }
    if (xcb_connection_has_error(m_connection) != 0) {
        disconnect();
        return false;
    }
    return found;
}

bool X11WindowFinder::connected()
{
    if (m_connection != nullptr) {
        if (xcb_connection_has_error(m_connection) == 0)
            return true;
        disconnect();
    }
    // A missing server is asked again once a second, not on every lookup.
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextAttempt)
        return false;
    m_nextAttempt = now + std::chrono::seconds(1);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return false;
    }
    m_connection = connection;

    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem > 0;
         xcb_screen_next(&it))
        m_roots.push_back(it.data->root);

    const std::string_view names[] = {"_NET_CLIENT_LIST", "_NET_WM_NAME", "UTF8_STRING",
                                      "COMPOUND_TEXT", "WM_STATE"};
    std::uint32_t* atoms[] = {&m_clientListAtom, &m_netNameAtom, &m_utf8Atom, &m_compoundTextAtom,
                              &m_wmStateAtom};
    xcb_intern_atom_cookie_t cookies[std::size(names)];
    for (std::size_t i = 0; i < std::size(names); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const auto reply = owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        *atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    if (xcb_connection_has_error(connection) != 0 || m_netNameAtom == XCB_ATOM_NONE) {
        disconnect();
        return false;
    }
    // Before anything is read, so that no change after the reading goes unheard.
    for (const xcb_window_t root : m_roots)
        listen(root, WindowEvents);
    return true;
}

void X11WindowFinder::disconnect()
{
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_roots.clear();
    m_topLevel.clear();
    m_treeKnown = false;
    m_rootChildren.clear();
    m_listed.clear();
    m_inside.clear();
    m_names.clear();
    m_managed.clear();
    m_listening.clear();
}

void X11WindowFinder::listen(std::uint32_t window, std::uint32_t events)
{
    std::uint32_t& mask = m_listening[window];
    if ((mask & events) == events)
        return;
    mask |= events;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
}

// The server sends the events of a change before the reply to any later request, so once one
// reply is in, every change made before the lookup began is known.
void X11WindowFinder::catchUp()
{
    if (m_treeKnown) {
        ++m_roundTrips;
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        changed(event);
        std::free(event);
    }
}

void X11WindowFinder::structureChanged(std::uint32_t parent)
{
    if (std::find(m_roots.begin(), m_roots.end(), parent) != m_roots.end())
        m_treeKnown = false;
    else
        m_inside.erase(parent);
}

void X11WindowFinder::changed(const void* event)
{
    // Errors (of event-mask requests for windows gone meanwhile) and every other event need
    // nothing.
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    switch (generic->response_type & 0x7f) {
    case XCB_CREATE_NOTIFY:
        structureChanged(static_cast<const xcb_create_notify_event_t*>(event)->parent);
        break;
    case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(event);
        m_names.erase(destroyed->window);
        m_managed.erase(destroyed->window);
        m_inside.erase(destroyed->window);
        m_listening.erase(destroyed->window);
        structureChanged(destroyed->event);
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        // Sent once for the old parent and once for the new one, where we listen on both. A
        // window taken deeper than we look is heard of no more, so nothing of it is kept.
        const auto* reparented = static_cast<const xcb_reparent_notify_event_t*>(event);
        m_names.erase(reparented->window);
        m_managed.erase(reparented->window);
        m_listening.erase(reparented->window);
        structureChanged(reparented->event);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(event);
        if (property->atom == m_clientListAtom)
            m_treeKnown = false;
        else if (property->atom == m_netNameAtom || property->atom == XCB_ATOM_WM_NAME)
            m_names.erase(property->window);
        else if (property->atom == m_wmStateAtom)
            m_managed.erase(property->window);
        break;
    }
    default:
        break;
    }
}

std::vector<X11WindowFinder::Candidate> X11WindowFinder::topLevelWindows()
{
    if (!m_treeKnown) {
        struct RootRequests {
            xcb_query_tree_cookie_t tree;
            xcb_get_property_cookie_t clients;
        };
        std::vector<RootRequests> requests;
        for (const xcb_window_t root : m_roots)
            requests.push_back({xcb_query_tree(m_connection, root),
                                xcb_get_property(m_connection, 0, root, m_clientListAtom,
                                                 XCB_ATOM_WINDOW, 0, 1u << 24)});
        m_rootChildren.clear();
        m_listed.clear();
        ++m_roundTrips;
        for (const RootRequests& request : requests) {
            const auto tree = owned(xcb_query_tree_reply(m_connection, request.tree, nullptr));
            const auto clients =
                owned(xcb_get_property_reply(m_connection, request.clients, nullptr));
            if (!tree)
                continue;
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            m_rootChildren.insert(m_rootChildren.end(), children,
                                  children + xcb_query_tree_children_length(tree.get()));
            if (clients && clients->type == XCB_ATOM_WINDOW && clients->format == 32) {
                const auto* ids =
                    static_cast<const xcb_window_t*>(xcb_get_property_value(clients.get()));
                m_listed.insert(m_listed.end(), ids,
                                ids + xcb_get_property_value_length(clients.get()) / 4);
            }
        }
        std::sort(m_listed.begin(), m_listed.end());
        m_treeKnown = xcb_connection_has_error(m_connection) == 0;
        // A window that leaves the root is looked inside afresh should it come back.
        std::vector<std::uint32_t> ordered = m_rootChildren;
        std::sort(ordered.begin(), ordered.end());
        std::erase_if(m_inside, [&](const auto& entry) { return !contains(ordered, entry.first); });
    }

    // Every child of a root may be a frame: a window manager reparents a new client into its
    // frame a moment before it lists the client (and unlists it a moment before it gives it
    // back), and for that moment the client is neither a child of a root nor listed. A window
    // manager without a client list never lists it. Each root child is looked inside once; its
    // events tell when to look again.
    std::vector<std::uint32_t> unknown;
    for (const xcb_window_t child : m_rootChildren)
        if (!m_inside.contains(child))
            unknown.push_back(child);
    if (!unknown.empty()) {
        std::vector<xcb_query_tree_cookie_t> trees;
        trees.reserve(unknown.size());
        for (const xcb_window_t child : unknown) {
            listen(child, WindowEvents);
            trees.push_back(xcb_query_tree(m_connection, child));
        }
        ++m_roundTrips;
        for (std::size_t i = 0; i < trees.size(); ++i) {
            xcb_generic_error_t* error = nullptr;
            const auto tree = owned(xcb_query_tree_reply(m_connection, trees[i], &error));
            std::free(error);
            // A window gone by now is no longer a root child either: its event says so.
            if (!tree)
                continue;
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            m_inside[unknown[i]].assign(children,
                                        children + xcb_query_tree_children_length(tree.get()));
        }
    }

    std::vector<Candidate> windows;
    for (const xcb_window_t window : m_listed)
        windows.push_back({window, false});
    std::vector<std::uint32_t> stillTopLevel;
    for (const xcb_window_t child : m_rootChildren) {
        const auto inside = m_inside.find(child);
        if (inside == m_inside.end())
            continue;
        const std::vector<std::uint32_t>& children = inside->second;
        // The frame of a listed client holds only its decorations besides; neither its own name
        // nor theirs is worth asking for.
        if (std::any_of(children.begin(), children.end(),
                        [&](std::uint32_t window) { return contains(m_listed, window); }))
            continue;
        windows.push_back({child, false});
        // Any other child is a client only when a window manager has taken it on, which
        // WM_STATE tells; the children of windows without a window manager, or inside a
        // window it leaves alone, are parts of that window. A window manager reparents a
        // new client into its frame some time before it sets WM_STATE, so a window that was
        // top-level at the last lookup stays so.
        for (const xcb_window_t inner : children) {
            const bool known = contains(m_topLevel, inner);
            windows.push_back({inner, !known});
            if (known)
                stillTopLevel.push_back(inner);
        }
    }
    stillTopLevel.insert(stillTopLevel.end(), m_rootChildren.begin(), m_rootChildren.end());
    stillTopLevel.insert(stillTopLevel.end(), m_listed.begin(), m_listed.end());
    std::sort(stillTopLevel.begin(), stillTopLevel.end());
    stillTopLevel.erase(std::unique(stillTopLevel.begin(), stillTopLevel.end()),
                        stillTopLevel.end());
    m_topLevel = std::move(stillTopLevel);

    // A window seen both ways counts as the one that needs no sign.
    std::sort(windows.begin(), windows.end(), [](const Candidate& a, const Candidate& b) {
        return a.window != b.window ? a.window < b.window : a.needsState < b.needsState;
    });
    windows.erase(
        std::unique(windows.begin(), windows.end(),
                    [](const Candidate& a, const Candidate& b) { return a.window == b.window; }),
        windows.end());
    return windows;
}

X11WindowFinder::NameRead X11WindowFinder::nameRead(const void* property, bool netName) const
{
    const auto* reply = static_cast<const xcb_get_property_reply_t*>(property);
    if (reply == nullptr || reply->format != 8)
        return {};
    const xcb_atom_t type = reply->type;
    const bool known =
        type == m_utf8Atom || (!netName && (type == XCB_ATOM_STRING || type == m_compoundTextAtom));
    if (!known)
        return {};
    if (reply->bytes_after > 0)
        return {NameRead::Kind::TooLong, {}};
    const std::string_view value = valueOf(*reply);
    std::optional<std::u32string> text = type == m_utf8Atom ? decodeUtf8(value)
                                         : type == XCB_ATOM_STRING
                                             ? std::optional(decodeLatin1(value))
                                             : decodeCompoundText(value);
    if (!text)
        return {};
    return {NameRead::Kind::Text, std::move(*text)};
}

bool X11WindowFinder::anyNamed(const std::vector<Candidate>& windows, std::u32string_view title,
                               std::uint32_t nameLimit)
{
    struct Requests {
        std::uint32_t window;
        std::optional<xcb_get_property_cookie_t> netName;
        std::optional<xcb_get_property_cookie_t> name;
        std::optional<xcb_get_property_cookie_t> state;
    };
    const auto readFarEnough = [&](const Names& names) {
        return names.limit >= nameLimit || (names.netName.kind != NameRead::Kind::TooLong &&
                                            names.name.kind != NameRead::Kind::TooLong);
    };
    const std::uint32_t limit = std::max(nameLimit, LeastNameWords);
    std::vector<Requests> requests;
    // The sign of a managed client is asked for with the names, so that it costs no round trip
    // of its own.
    for (const Candidate& candidate : windows) {
        const auto names = m_names.find(candidate.window);
        const bool readNames = names == m_names.end() || !readFarEnough(names->second);
        const bool readState = candidate.needsState && !m_managed.contains(candidate.window);
        if (!readNames && !readState)
            continue;
        listen(candidate.window, PropertyEvents);
        Requests request{candidate.window, std::nullopt, std::nullopt, std::nullopt};
        if (readNames) {
            request.netName = xcb_get_property(m_connection, 0, candidate.window, m_netNameAtom,
                                               m_utf8Atom, 0, limit);
            request.name = xcb_get_property(m_connection, 0, candidate.window, XCB_ATOM_WM_NAME,
                                            XCB_GET_PROPERTY_TYPE_ANY, 0, limit);
        }
        if (readState)
            request.state = xcb_get_property(m_connection, 0, candidate.window, m_wmStateAtom,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 0);
        requests.push_back(request);
    }

    // Windows gone by now answer with errors; they are not matches, and their events drop
    // them from what is kept.
    std::vector<std::uint32_t> gone;
    if (!requests.empty())
        ++m_roundTrips;
    for (const Requests& request : requests) {
        xcb_generic_error_t* error = nullptr;
        if (request.netName) {
            const auto netName =
                owned(xcb_get_property_reply(m_connection, *request.netName, &error));
            const bool netNameFailed = error != nullptr;
            std::free(error);
            error = nullptr;
            const auto name = owned(xcb_get_property_reply(m_connection, *request.name, &error));
            if (netNameFailed || error != nullptr || !netName || !name)
                gone.push_back(request.window);
            else
                m_names[request.window] = {nameRead(netName.get(), true),
                                           nameRead(name.get(), false), limit};
            std::free(error);
            error = nullptr;
        }
        if (request.state) {
            const auto state = owned(xcb_get_property_reply(m_connection, *request.state, &error));
            if (error != nullptr || !state)
                gone.push_back(request.window);
            else
                m_managed[request.window] = state->type != XCB_ATOM_NONE;
            std::free(error);
        }
    }

    const auto matches = [&](const NameRead& read) -> std::optional<bool> {
        switch (read.kind) {
        case NameRead::Kind::Unreadable:
            return std::nullopt;
        case NameRead::Kind::TooLong:
            return false;
        case NameRead::Kind::Text:
            return sameTitleIgnoringCase(read.text, title);
        }
        return std::nullopt;
    };
    std::sort(gone.begin(), gone.end());
    for (const Candidate& candidate : windows) {
        if (contains(gone, candidate.window))
            continue;
        if (candidate.needsState) {
            const auto managed = m_managed.find(candidate.window);
            if (managed == m_managed.end() || !managed->second)
                continue;
        }
        const auto names = m_names.find(candidate.window);
        if (names == m_names.end())
            continue;
        // The UTF-8 name is the one a client means when it sets both.
        std::optional<bool> match = matches(names->second.netName);
        if (!match)
            match = matches(names->second.name);
        if (match.value_or(false))
            return true;
    }
    return false;
}

} // namespace platform
