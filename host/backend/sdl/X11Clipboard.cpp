/*
 * Puts the desktop clipboard on two private X connections, each with its own lock. The owner
 * connection holds the selection: Publish stores the items in Held and claims ownership, and the
 * worker thread in Run then answers requests from Held, feeding large answers piece by piece
 * through Sends. The fetching connection runs on the caller's thread: Fetch asks for the offered
 * targets, then converts the ones it knows, all under one deadline. If this object still owns the
 * selection, Fetch copies Held and asks nobody. Code that touches the owner connection while the
 * worker runs must hold OwnerLock and wake the worker afterwards.
 */
#include "host/backend/sdl/X11Clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifdef TAMARIN_HAVE_XFIXES
#include <X11/extensions/Xfixes.h>
#endif

namespace tamarin {
namespace {

using TClock = std::chrono::steady_clock;

// Xlib's error handler belongs to the whole process. Errors on our own
// connections (a requestor window that went away mid-answer) are expected
// and ignored; any other connection's errors go to the handler that was
// there before, which keeps its behaviour.
class TX11ErrorGuard {
public:
    static TX11ErrorGuard& Instance() {
        static TX11ErrorGuard guard;
        return guard;
    }
    void Add(Display* d) {
        std::lock_guard lock(FLock);
        // XSetErrorHandler returns the handler it replaces. Installing once keeps FPrevious from
        // ever becoming Handle itself, which would make foreign errors recurse.
        if (!FInstalled) FPrevious = XSetErrorHandler(&TX11ErrorGuard::Handle);
        FInstalled = true;
        FOurs.insert(d);
    }
    void Remove(Display* d) {
        std::lock_guard lock(FLock);
        FOurs.erase(d);
    }

private:
    static int Handle(Display* d, XErrorEvent* e) {
        TX11ErrorGuard& self = Instance();
        // The previous handler is copied out and called after the lock is released, so foreign
        // code never runs while FLock is held.
        XErrorHandler previous;
        {
            std::lock_guard lock(self.FLock);
            if (self.FOurs.count(d)) return 0;
            previous = self.FPrevious;
        }
        return previous ? previous(d, e) : 0;
    }
    std::mutex FLock;
    std::set<Display*> FOurs;
    XErrorHandler FPrevious = nullptr;
    bool FInstalled = false;
};

struct TAtoms {
    Atom Clipboard, Targets, Incr, Utf8, TextPlain, Png, Property;

    // With False as the last argument XInternAtom creates a missing atom, so comparisons with
    // these members never compare against None by accident.
    explicit TAtoms(Display* d)
        : Clipboard(XInternAtom(d, "CLIPBOARD", False)),
          Targets(XInternAtom(d, "TARGETS", False)),
          Incr(XInternAtom(d, "INCR", False)),
          Utf8(XInternAtom(d, "UTF8_STRING", False)),
          TextPlain(XInternAtom(d, MimeText, False)),
          Png(XInternAtom(d, MimePng, False)),
          Property(XInternAtom(d, "TAMARIN_CLIPBOARD", False)) {}
};

struct TConnection {
    Display* D = nullptr;
    Window W = 0;

    // Returns false with D still null when no display opens, and Close then does nothing. The
    // error guard is told of the connection before the first window request, so later errors on it
    // are swallowed.
    bool Open() {
        D = XOpenDisplay(nullptr);
        if (!D) return false;
        TX11ErrorGuard::Instance().Add(D);
        XSetWindowAttributes attributes{};
        // Property changes on this window must be reported: the fetching side learns of each INCR
        // piece from a PropertyNotify on its own window.
        attributes.event_mask = PropertyChangeMask;
        W = XCreateWindow(D, DefaultRootWindow(D), -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                          CWEventMask, &attributes);
        return true;
    }
    void Close() {
        if (!D) return;
        XDestroyWindow(D, W);
        // XCloseDisplay may still deliver errors for pending requests, so the connection leaves
        // the guard only after it. Clearing D makes a second Close harmless.
        XCloseDisplay(D);
        TX11ErrorGuard::Instance().Remove(D);
        D = nullptr;
    }
};

struct THeldItem {
    std::string MimeType;
    std::shared_ptr<const std::string> Bytes;
};

// An answer going out in INCR steps: each time the requestor deletes the
// property, the next piece is written; an empty piece ends it.
struct TIncrSend {
    Window Requestor;
    Atom Property;
    Atom Type;
    // Shared with Held, so a transfer under way keeps its bytes even when Publish replaces the
    // items or a SelectionClear drops them.
    std::shared_ptr<const std::string> Bytes;
    std::size_t Offset = 0;
};

struct TProperty {
    Atom Type = None;
    int Format = 0;
    // Laid out as Xlib returns it: with Format 32 every item takes sizeof(long) bytes, which is 8
    // on 64-bit Linux, not 4.
    std::string Bytes;
};

}  // namespace

struct TX11DesktopClipboard::TImpl {
    TOptions Options;
    TConnection Owner, Fetcher;
    std::optional<TAtoms> OwnerAtoms, FetchAtoms;
    int XFixesEventBase = -1;
    // The largest piece written into a property in one request, in bytes. XMaxRequestSize counts
    // units of 4 bytes, so a limit of 65535 gives 65535 * 4 - 256 = 261884.
    std::size_t ChunkBytes = 0;

    std::mutex OwnerLock;  // the owner connection, Held and Sends
    std::vector<THeldItem> Held;
    std::deque<TIncrSend> Sends;
    std::mutex FetchLock;  // the fetching connection

    int Wake[2] = {-1, -1};
    std::atomic<bool> Stop{false};
    std::thread Worker;

    // Starts the worker last, once atoms, chunk size and pipe are in place, because Run uses them
    // without further checks. Each failure closes whatever was opened before it.
    bool Open() {
        if (!Owner.Open()) return false;
        if (!Fetcher.Open()) {
            Owner.Close();
            return false;
        }
        OwnerAtoms.emplace(Owner.D);
        FetchAtoms.emplace(Fetcher.D);
        // Room for the request's own header within the server's limit.
        ChunkBytes = std::max<long>(XMaxRequestSize(Owner.D) * 4 - 256, 4096);
#ifdef TAMARIN_HAVE_XFIXES
        int errorBase = 0;
        if (XFixesQueryExtension(Owner.D, &XFixesEventBase, &errorBase))
            XFixesSelectSelectionInput(Owner.D, Owner.W, OwnerAtoms->Clipboard,
                                       XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                           XFixesSelectionClientCloseNotifyMask);
        else XFixesEventBase = -1;
#endif
        XFlush(Owner.D);
        // Both ends are non-blocking: a wake-up never stalls on a full pipe, and the worker's
        // draining loop ends when read finds nothing left.
        if (pipe2(Wake, O_CLOEXEC | O_NONBLOCK) != 0) {
            Close();
            return false;
        }
        Worker = std::thread([this] { Run(); });
        return true;
    }

    // Stop is set before the wake-up, so the worker sees it on its next loop test. Descriptors and
    // connections are closed only after the join, since the worker uses them until it returns.
    // Also serves a half-finished Open, where no thread exists yet.
    void Close() {
        if (Worker.joinable()) {
            Stop = true;
            WakeWorker();
            Worker.join();
        }
        for (int& fd : Wake)
            if (fd >= 0) close(fd), fd = -1;
        Owner.Close();
        Fetcher.Close();
    }

    // The byte's value means nothing. A failed write on a full pipe can be ignored, because unread
    // bytes already there will wake the worker.
    void WakeWorker() {
        char b = 1;
        [[maybe_unused]] ssize_t n = write(Wake[1], &b, 1);
    }

    // --- the owner's side, on the worker thread ---

    void Run() {
        pollfd fds[2] = {{ConnectionNumber(Owner.D), POLLIN, 0}, {Wake[0], POLLIN, 0}};
        while (!Stop) {
            {
                // The lock covers only the handling of queued events and is released before poll,
                // so Publish and Fetch can get in while the worker sleeps.
                std::lock_guard lock(OwnerLock);
                while (XPending(Owner.D)) {
                    XEvent e;
                    XNextEvent(Owner.D, &e);
                    Handle(e);
                }
                XFlush(Owner.D);
            }
            // Waits without a timeout and sees only the socket, not events Xlib has already read
            // into its queue. A round trip on this connection from another thread can read such
            // events, which is why those callers write to the pipe.
            poll(fds, 2, -1);
            if (fds[1].revents) {
                char buffer[64];
                while (read(Wake[0], buffer, sizeof buffer) > 0) {
                }
            }
        }
    }

    void Handle(const XEvent& e) {
        const TAtoms& a = *OwnerAtoms;
        switch (e.type) {
            case SelectionRequest: Answer(e.xselectionrequest); return;
            case SelectionClear:
                // A clear from before Publish took the selection back is stale.
                if (e.xselectionclear.selection == a.Clipboard && XGetSelectionOwner(Owner.D, a.Clipboard) != Owner.W)
                    Held.clear();
                return;
            case PropertyNotify:
                // Only deletions matter: they mean the requestor has taken the last piece. The
                // PropertyNewValue events caused by our own writes are skipped.
                if (e.xproperty.state == PropertyDelete) ContinueSend(e.xproperty.window, e.xproperty.atom);
                return;
            default: break;
        }
#ifdef TAMARIN_HAVE_XFIXES
        if (XFixesEventBase >= 0 && e.type == XFixesEventBase + XFixesSelectionNotify) {
            const auto& n = reinterpret_cast<const XFixesSelectionNotifyEvent&>(e);
            // Runs with OwnerLock held, as Run holds it around Handle. The callback must not call
            // Fetch or Publish directly, since both lock the same non-recursive mutex; it should
            // hand the work to another thread.
            if (n.selection == a.Clipboard && n.owner != Owner.W && Options.OwnerChanged) Options.OwnerChanged();
        }
#endif
    }

    // Both text targets get the same stored bytes. Returns null for a target it doesn't know or an
    // item not held, which Answer turns into a refusal. Needs OwnerLock.
    std::shared_ptr<const std::string> HeldFor(Atom target) const {
        const TAtoms& a = *OwnerAtoms;
        const char* mime = target == a.Png ? MimePng : (target == a.Utf8 || target == a.TextPlain) ? MimeText : nullptr;
        if (!mime) return nullptr;
        for (const THeldItem& item : Held)
            if (item.MimeType == mime) return item.Bytes;
        return nullptr;
    }

    void Answer(const XSelectionRequestEvent& r) {
        const TAtoms& a = *OwnerAtoms;
        XEvent reply{};
        XSelectionEvent& s = reply.xselection;
        s.type = SelectionNotify;
        s.display = r.display;
        s.requestor = r.requestor;
        s.selection = r.selection;
        s.target = r.target;
        s.time = r.time;
        // None tells the requestor it was refused. It stays so unless one of the branches below
        // has written, or begun, an answer.
        s.property = None;
        // Clients from before ICCCM 2 name no property: the target stands for it.
        const Atom property = r.property != None ? r.property : r.target;
        if (r.selection == a.Clipboard && r.owner == Owner.W && !Held.empty()) {
            if (r.target == a.Targets) {
                // Xlib takes format 32 data as an array of long, whatever the size of long, so the
                // atoms must not be packed into 32-bit integers.
                std::vector<long> targets{long(a.Targets)};
                for (const THeldItem& item : Held) {
                    if (item.MimeType == MimePng) targets.push_back(long(a.Png));
                    if (item.MimeType == MimeText) {
                        targets.push_back(long(a.Utf8));
                        targets.push_back(long(a.TextPlain));
                    }
                }
                XChangeProperty(Owner.D, r.requestor, property, XA_ATOM, 32, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(targets.data()), int(targets.size()));
                s.property = property;
            } else if (std::shared_ptr<const std::string> bytes = HeldFor(r.target)) {
                if (bytes->size() <= ChunkBytes) {
                    XChangeProperty(Owner.D, r.requestor, property, r.target, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(bytes->data()), int(bytes->size()));
                } else {
                    StartSend(r.requestor, property, r.target, bytes);
                }
                s.property = property;
            }
        }
        // Sent on refusal too, so the requestor need not wait for its own timeout. With an empty
        // event mask the event goes to the client that created the window.
        XSendEvent(Owner.D, r.requestor, False, NoEventMask, &reply);
    }

    void StartSend(Window requestor, Atom property, Atom type, std::shared_ptr<const std::string> bytes) {
        // A requestor that walks away leaves its send here; the oldest goes
        // first once too many pile up.
        constexpr std::size_t MaxSends = 16;
        if (Sends.size() >= MaxSends) Sends.pop_front();
        // Selected before the INCR property is written, so the deletion that asks for the first
        // piece cannot be missed.
        XSelectInput(Owner.D, requestor, PropertyChangeMask);
        // INCR announces the size in its property value; here it is the full size, capped to fit a
        // signed 32-bit item.
        long size = long(std::min<std::size_t>(bytes->size(), std::size_t(0x7FFFFFFF)));
        XChangeProperty(Owner.D, requestor, property, OwnerAtoms->Incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&size), 1);
        Sends.push_back({requestor, property, type, std::move(bytes), 0});
    }

    // Called once per deletion. With 261884-byte chunks, 600000 bytes go out as 261884, 261884 and
    // 76232; the fourth deletion finds nothing left and writes the empty piece that ends the
    // transfer. Only then is the entry erased, so an exact multiple of the chunk size ends
    // properly too. Deletions matching no entry are ignored.
    void ContinueSend(Window requestor, Atom property) {
        auto it = std::find_if(Sends.begin(), Sends.end(), [&](const TIncrSend& s) {
            return s.Requestor == requestor && s.Property == property;
        });
        if (it == Sends.end()) return;
        const std::size_t n = std::min(ChunkBytes, it->Bytes->size() - it->Offset);
        XChangeProperty(Owner.D, requestor, property, it->Type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(it->Bytes->data() + it->Offset), int(n));
        it->Offset += n;
        if (n == 0) {
            XSelectInput(Owner.D, requestor, NoEventMask);
            Sends.erase(it);
        }
    }

    // --- the fetching side, on the caller's thread ---

    template <class Match>
    bool WaitFor(TClock::time_point deadline, Match match, XEvent& out) {
        // Events that don't match are dropped, which also clears leftovers of earlier conversions.
        // The queue is looked at before the clock, so an answer already here counts even at the
        // deadline. Needs FetchLock, held by FetchFromOwner.
        Display* d = Fetcher.D;
        for (;;) {
            while (XPending(d)) {
                XNextEvent(d, &out);
                if (match(out)) return true;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now()).count();
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, int(std::min<long long>(left, 0x7FFFFFFF)));
        }
    }

    // The fetch property, deleted once read; nullopt when it is larger than
    // an item may be.
    std::optional<TProperty> TakeProperty() {
        Display* d = Fetcher.D;
        const Atom prop = FetchAtoms->Property;
        // XGetWindowProperty takes its length in 4-byte units. 64 MiB gives 16777217 units, 4
        // bytes more than the limit, so an item of exactly the limit fits; the size test further
        // down catches those few extra bytes.
        const long longs = long(std::min<std::size_t>(Options.MaxItemBytes / 4 + 1, 0x1FFFFFFF));
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        int status = XGetWindowProperty(d, Fetcher.W, prop, 0, longs, False, AnyPropertyType, &type, &format,
                                        &count, &after, &data);
        // Deleted whatever the outcome, so nothing stale stays behind. During an INCR transfer
        // this deletion is also the signal for the owner to write the next piece.
        XDeleteProperty(d, Fetcher.W, prop);
        if (status != Success) return std::nullopt;
        std::optional<TProperty> out;
        if (after == 0) {
            // Xlib hands 32-bit items over as longs.
            const std::size_t unit = format == 32 ? sizeof(long) : format == 16 ? sizeof(short) : 1;
            out = TProperty{type, format, std::string(reinterpret_cast<const char*>(data), data ? count * unit : 0)};
            if (format == 8 && out->Bytes.size() > Options.MaxItemBytes) out.reset();
        }
        if (data) XFree(data);
        return out;
    }

    // Asks the owner for one target and returns its bytes, whether they come in one property or in
    // INCR pieces. Gives nullopt on refusal, on passing the deadline or on exceeding MaxItemBytes;
    // a partly received item is never returned.
    std::optional<std::string> Convert(Atom target, TClock::time_point deadline) {
        Display* d = Fetcher.D;
        const TAtoms& a = *FetchAtoms;
        XDeleteProperty(d, Fetcher.W, a.Property);
        XConvertSelection(d, a.Clipboard, target, a.Property, Fetcher.W, CurrentTime);
        XEvent e;
        // The target is compared as well, so a late answer to an earlier conversion that timed out
        // isn't taken for this one.
        auto answered = [&](const XEvent& x) {
            return x.type == SelectionNotify && x.xselection.requestor == Fetcher.W &&
                   x.xselection.selection == a.Clipboard && x.xselection.target == target;
        };
        if (!WaitFor(deadline, answered, e) || e.xselection.property == None) return std::nullopt;
        std::optional<TProperty> first = TakeProperty();
        if (!first) return std::nullopt;
        if (first->Type != a.Incr) return std::move(first->Bytes);
        // Gives up early when the announced size is already too large. The announcement isn't
        // relied on beyond that: the pieces are counted as they arrive.
        if (first->Bytes.size() >= sizeof(long)) {
            long announced = 0;
            std::copy_n(first->Bytes.data(), sizeof(long), reinterpret_cast<char*>(&announced));
            if (announced < 0 || std::size_t(announced) > Options.MaxItemBytes) return std::nullopt;
        }
        // TakeProperty's deletion may still sit in Xlib's output buffer, and the owner sends
        // nothing until it arrives.
        XFlush(d);
        auto piece = [&](const XEvent& x) {
            return x.type == PropertyNotify && x.xproperty.window == Fetcher.W && x.xproperty.atom == a.Property &&
                   x.xproperty.state == PropertyNewValue;
        };
        std::string all;
        for (;;) {
            if (!WaitFor(deadline, piece, e)) return std::nullopt;
            std::optional<TProperty> next = TakeProperty();
            XFlush(d);
            if (!next) return std::nullopt;
            if (next->Bytes.empty()) return all;
            // Written as a subtraction so it cannot overflow; all never grows past MaxItemBytes,
            // so the difference never goes below zero.
            if (next->Bytes.size() > Options.MaxItemBytes - all.size()) return std::nullopt;
            all += next->Bytes;
        }
    }

    std::vector<TDesktopClipItem> FetchFromOwner() {
        std::lock_guard lock(FetchLock);
        const TAtoms& a = *FetchAtoms;
        if (XGetSelectionOwner(Fetcher.D, a.Clipboard) == None) return {};
        // One deadline for the target list and all conversions together, so a slow owner costs the
        // caller about FetchWait in total, not that much per item.
        const TClock::time_point deadline = TClock::now() + Options.FetchWait;
        std::optional<std::string> targets = Convert(a.Targets, deadline);
        if (!targets) return {};
        // The target list is format 32, hence one long per atom. A trailing fragment shorter than
        // a long is left out by the division.
        std::vector<Atom> offered(targets->size() / sizeof(long));
        for (std::size_t i = 0; i < offered.size(); ++i) {
            long atom = 0;
            std::copy_n(targets->data() + i * sizeof(long), sizeof(long), reinterpret_cast<char*>(&atom));
            offered[i] = Atom(atom);
        }
        auto offers = [&](Atom t) { return std::find(offered.begin(), offered.end(), t) != offered.end(); };
        std::vector<TDesktopClipItem> items;
        if (offers(a.Png))
            if (std::optional<std::string> png = Convert(a.Png, deadline)) items.push_back({MimePng, std::move(*png)});
        // UTF8_STRING is tried first; text/plain is asked for only when that is not offered or its
        // conversion fails, so at most one text item results.
        for (Atom text : {a.Utf8, a.TextPlain}) {
            if (!offers(text)) continue;
            if (std::optional<std::string> utf8 = Convert(text, deadline)) {
                items.push_back({MimeText, std::move(*utf8)});
                break;
            }
        }
        return items;
    }
};

std::unique_ptr<TX11DesktopClipboard> TX11DesktopClipboard::Open(TOptions options) {
    auto impl = std::make_unique<TImpl>();
    impl->Options = std::move(options);
    if (!impl->Open()) return nullptr;
    return std::unique_ptr<TX11DesktopClipboard>(new TX11DesktopClipboard(std::move(impl)));
}

TX11DesktopClipboard::TX11DesktopClipboard(std::unique_ptr<TImpl> impl) : F(std::move(impl)) {}

TX11DesktopClipboard::~TX11DesktopClipboard() { F->Close(); }

std::vector<TDesktopClipItem> TX11DesktopClipboard::Fetch() {
    {
        std::lock_guard lock(F->OwnerLock);
        if (!F->Held.empty() && XGetSelectionOwner(F->Owner.D, F->OwnerAtoms->Clipboard) == F->Owner.W) {
            std::vector<TDesktopClipItem> items;
            for (const THeldItem& item : F->Held) items.push_back({item.MimeType, *item.Bytes});
            // XGetSelectionOwner waits for a reply and may have queued other programs' requests in
            // Xlib, where the worker's poll cannot see them.
            F->WakeWorker();
            return items;
        }
        F->WakeWorker();
    }
    // OwnerLock is released by now, so the worker goes on answering other programs while this
    // thread waits for the owner.
    return F->FetchFromOwner();
}

// Keeps only text and PNG items. With none of those it returns false before touching the
// selection, leaving the present clipboard as it was.
bool TX11DesktopClipboard::Publish(const std::vector<TDesktopClipItem>& items) {
    std::vector<THeldItem> held;
    for (const TDesktopClipItem& item : items)
        if (item.MimeType == MimeText || item.MimeType == MimePng)
            held.push_back({item.MimeType, std::make_shared<const std::string>(item.Bytes)});
    if (held.empty()) return false;
    // Held until the items are stored, so the worker cannot answer a request for the new selection
    // with the old contents.
    std::lock_guard lock(F->OwnerLock);
    const Atom clipboard = F->OwnerAtoms->Clipboard;
    XSetSelectionOwner(F->Owner.D, clipboard, F->Owner.W, CurrentTime);
    // XSetSelectionOwner reports no result, so ownership is read back. If it wasn't gained, Held
    // is emptied and nothing stale is offered.
    const bool owned = XGetSelectionOwner(F->Owner.D, clipboard) == F->Owner.W;
    F->Held = owned ? std::move(held) : std::vector<THeldItem>{};
    F->WakeWorker();
    return owned;
}

}  // namespace tamarin
