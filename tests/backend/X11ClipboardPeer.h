/*
 * Plays the other X client in a clipboard exchange, over one connection and a tiny unmapped
 * window. Own claims CLIPBOARD and normally starts a thread that answers conversion requests from
 * FItems; Fetch works the other way round, asking the present owner to write into FProperty on the
 * peer's window and collecting the pieces. The connection, its event queue, the items and the
 * chunk size have no lock, so Own and Fetch first join the serving thread. A peer that fetches
 * therefore no longer answers, even if it still owns the selection.
 */
#pragma once
// Another program on the test's X display, written straight on Xlib: it
// owns the CLIPBOARD selection with items of its own (answering on a thread
// of its own, in INCR steps above ChunkBytes, or not at all), or it fetches
// what the selection holds the way any other program would.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tamarin::testing {

// Check Opened before any other call: the remaining methods hand FDisplay to Xlib without testing
// it for null.
class TX11ClipboardPeer {
public:
    // Target is an atom name such as UTF8_STRING. Bytes go out unchanged, in format 8.
    struct TItem {
        std::string Target;
        std::string Bytes;
    };
    // NeverAnswers claims the selection but starts no thread, so requests stay unread on the
    // connection and a requestor has to run into its own timeout.
    enum class TAnswer { Answers, NeverAnswers };

    TX11ClipboardPeer() {
        FDisplay = XOpenDisplay(nullptr);
        if (!FDisplay) return;
        XSetWindowAttributes attributes{};
        // Without this mask the server would not report changes to the window's properties, and
        // Fetch would wait in vain for the INCR pieces.
        attributes.event_mask = PropertyChangeMask;
        // The window needs no pixels and is not mapped: owning a selection and carrying properties
        // works without either.
        FWindow = XCreateWindow(FDisplay, DefaultRootWindow(FDisplay), 0, 0, 1, 1, 0, CopyFromParent, InputOnly,
                                CopyFromParent, CWEventMask, &attributes);
        FClipboard = XInternAtom(FDisplay, "CLIPBOARD", False);
        FTargets = XInternAtom(FDisplay, "TARGETS", False);
        FIncr = XInternAtom(FDisplay, "INCR", False);
        FProperty = XInternAtom(FDisplay, "PEER_CLIPBOARD", False);
    }
    ~TX11ClipboardPeer() {
        // The thread must be gone before the connection it reads is closed; destroying a
        // std::thread that is still joinable would also end the program.
        StopServing();
        if (FDisplay) XCloseDisplay(FDisplay);
    }
    bool Opened() const { return FDisplay != nullptr; }

    Atom AtomOf(const std::string& name) { return XInternAtom(FDisplay, name.c_str(), False); }

    // Takes the selection; true when the server made us its owner.
    bool Own(std::vector<TItem> items, TAnswer answer = TAnswer::Answers, std::size_t chunkBytes = 1 << 20) {
        // Serve walks FItems without a lock, so the old thread has to be joined before the list is
        // replaced.
        StopServing();
        FItems = std::move(items);
        FChunkBytes = chunkBytes;
        XSetSelectionOwner(FDisplay, FClipboard, FWindow, CurrentTime);
        // XSetSelectionOwner brings no reply; asking for the owner forces a round trip and shows
        // whether the claim took effect.
        const bool owned = XGetSelectionOwner(FDisplay, FClipboard) == FWindow;
        if (owned && answer == TAnswer::Answers) StartServing();
        return owned;
    }

    // Stops answering; an INCR answer under way is left unfinished.
    void StopAnswering() { StopServing(); }

    // What the selection's owner gives for target, INCR steps included;
    // nullopt when it refuses or does not answer within five seconds.
    std::optional<std::string> Fetch(const std::string& target) {
        // A running Serve would take the SelectionNotify off the shared event queue before this
        // method could see it.
        StopServing();
        const Atom want = AtomOf(target);
        // One deadline covers the whole transfer: the pieces of an INCR answer share the five
        // seconds rather than getting five each.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Clears what an abandoned fetch may have left, so that old bytes are not taken for the
        // new answer.
        XDeleteProperty(FDisplay, FWindow, FProperty);
        XConvertSelection(FDisplay, FClipboard, want, FProperty, FWindow, CurrentTime);
        XEvent e;
        // Comparing the target passes over a late reply to an earlier Fetch that asked for
        // something else.
        if (!WaitFor(deadline, e, [&](const XEvent& x) {
                return x.type == SelectionNotify && x.xselection.target == want;
            }))
            return std::nullopt;
        // A property of None is how an owner refuses a target.
        if (e.xselection.property == None) return std::nullopt;
        Atom type = None;
        std::string bytes = TakeProperty(type);
        // For an INCR answer the bytes read so far are only the size announcement. Reading them
        // also deleted the property, which tells the owner to send the first piece.
        if (type != FIncr) return bytes;
        std::string all;
        for (;;) {
            // The NewValue event of the announcement itself came before the SelectionNotify and
            // was dropped by the first WaitFor, so this one sees only the pieces.
            if (!WaitFor(deadline, e, [&](const XEvent& x) {
                    return x.type == PropertyNotify && x.xproperty.atom == FProperty &&
                           x.xproperty.state == PropertyNewValue;
                }))
                return std::nullopt;
            std::string piece = TakeProperty(type);
            // An empty piece is the end mark of an INCR transfer, not an empty answer.
            if (piece.empty()) return all;
            all += piece;
        }
    }

    // The atoms of a TARGETS answer, as names.
    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        std::optional<std::string> list = Fetch("TARGETS");
        if (!list) return names;
        // Xlib hands out format 32 data as an array of long whatever the size of long: with 8-byte
        // longs, 24 bytes are three atoms. An incomplete one at the end is ignored.
        for (std::size_t i = 0; i + sizeof(long) <= list->size(); i += sizeof(long)) {
            long atom = 0;
            std::copy_n(list->data() + i, sizeof(long), reinterpret_cast<char*>(&atom));
            char* name = XGetAtomName(FDisplay, Atom(atom));
            names.push_back(name ? name : "");
            if (name) XFree(name);
        }
        return names;
    }

private:
    // Returns the first event that match accepts and discards those before it. The queue is
    // drained before each poll, because events Xlib has already read no longer make the socket
    // readable. XPending also sends buffered requests, so the question is out before the wait
    // begins. Less than a whole millisecond left counts as expired.
    template <class Match>
    bool WaitFor(std::chrono::steady_clock::time_point deadline, XEvent& out, Match match) {
        for (;;) {
            while (XPending(FDisplay)) {
                XNextEvent(FDisplay, &out);
                if (match(out)) return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{ConnectionNumber(FDisplay), POLLIN, 0};
            poll(&p, 1, int(left.count()));
        }
    }

    std::string TakeProperty(Atom& type) {
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // Reads and deletes in one request; the server deletes only when nothing remains unread. A
        // missing property gives type None and an empty string.
        XGetWindowProperty(FDisplay, FWindow, FProperty, 0, 1L << 26, True, AnyPropertyType, &type, &format, &count,
                           &after, &data);
        // Counts are in items, and a format 32 item takes a whole long in client memory, so 3
        // items with 8-byte longs are 24 bytes.
        const std::size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
        std::string bytes(reinterpret_cast<const char*>(data), data ? count * unit : 0);
        if (data) XFree(data);
        return bytes;
    }

    void StartServing() {
        if (pipe2(FWake, O_CLOEXEC) != 0) return;
        // Still true from the previous StopServing; it has to be cleared before the new thread
        // tests it.
        FStop = false;
        FServer = std::thread([this] { Serve(); });
    }
    void StopServing() {
        // Makes the call harmless when no thread runs, as in a first Own or after NeverAnswers.
        if (!FServer.joinable()) return;
        FStop = true;
        char b = 1;
        // Serve sleeps in poll without a timeout, so the flag alone would go unnoticed until the
        // next X event. The flag is set first, so that the woken thread finds it.
        [[maybe_unused]] ssize_t n = write(FWake[1], &b, 1);
        FServer.join();
        close(FWake[0]);
        close(FWake[1]);
    }

    void Serve() {
        // An INCR transfer under way, keyed by the requestor's window and property. Offset counts
        // the bytes already written.
        struct TSend {
            Atom Type;
            std::string Bytes;
            std::size_t Offset = 0;
        };
        std::map<std::pair<Window, Atom>, TSend> sends;
        pollfd fds[2] = {{ConnectionNumber(FDisplay), POLLIN, 0}, {FWake[0], POLLIN, 0}};
        while (!FStop) {
            while (XPending(FDisplay)) {
                XEvent e;
                XNextEvent(FDisplay, &e);
                if (e.type == SelectionRequest) {
                    const XSelectionRequestEvent& r = e.xselectionrequest;
                    XEvent reply{};
                    // The reply starts as a refusal, with property None; a branch below fills in
                    // the property once the target is known.
                    reply.xselection = {SelectionNotify, 0, True, FDisplay, r.requestor, r.selection, r.target, None,
                                        r.time};
                    if (r.target == FTargets) {
                        std::vector<long> atoms{long(FTargets)};
                        for (const TItem& item : FItems) atoms.push_back(long(AtomOf(item.Target)));
                        XChangeProperty(FDisplay, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                                        reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
                        reply.xselection.property = r.property;
                    }
                    for (const TItem& item : FItems) {
                        if (r.target != AtomOf(item.Target)) continue;
                        if (item.Bytes.size() <= FChunkBytes) {
                            XChangeProperty(FDisplay, r.requestor, r.property, r.target, 8, PropModeReplace,
                                            reinterpret_cast<const unsigned char*>(item.Bytes.data()),
                                            int(item.Bytes.size()));
                        } else {
                            // The requestor's deletions pace the transfer, so they must be
                            // reported to this client before the announcement is written. The mask
                            // belongs to this connection and leaves the requestor's own selection
                            // of events alone.
                            XSelectInput(FDisplay, r.requestor, PropertyChangeMask);
                            long size = long(item.Bytes.size());
                            XChangeProperty(FDisplay, r.requestor, r.property, FIncr, 32, PropModeReplace,
                                            reinterpret_cast<const unsigned char*>(&size), 1);
                            sends[{r.requestor, r.property}] = {r.target, item.Bytes};
                        }
                        reply.xselection.property = r.property;
                    }
                    XSendEvent(FDisplay, r.requestor, False, NoEventMask, &reply);
                } else if (e.type == PropertyNotify && e.xproperty.state == PropertyDelete) {
                    // A deleted property asks for the next piece; deletions that belong to no
                    // transfer are skipped.
                    auto it = sends.find({e.xproperty.window, e.xproperty.atom});
                    if (it == sends.end()) continue;
                    TSend& send = it->second;
                    // With 600,000 bytes and chunks of 65,536 this gives nine full pieces, then
                    // 10,176 bytes, then 0. The zero-length write is sent as well, since it marks
                    // the end, and only then is the entry erased.
                    const std::size_t n = std::min(FChunkBytes, send.Bytes.size() - send.Offset);
                    XChangeProperty(FDisplay, it->first.first, it->first.second, send.Type, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(send.Bytes.data() + send.Offset), int(n));
                    send.Offset += n;
                    if (n == 0) sends.erase(it);
                }
            }
            // Answers must not sit in Xlib's buffer while the thread sleeps in the poll below.
            XFlush(FDisplay);
            poll(fds, 2, -1);
        }
    }

    Display* FDisplay = nullptr;
    Window FWindow = 0;
    Atom FClipboard = None, FTargets = None, FIncr = None, FProperty = None;
    std::vector<TItem> FItems;
    std::size_t FChunkBytes = 1 << 20;
    std::thread FServer;
    // Atomic because the caller's thread sets it while Serve reads it.
    std::atomic<bool> FStop{false};
    // Serve polls the read end [0]; StopServing writes to [1] and closes both after the join.
    int FWake[2] = {-1, -1};
};

}  // namespace tamarin::testing
