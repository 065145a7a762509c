#pragma once
// The running instances of an application, one user's, found through that
// user's runtime folder: each instance listens on a Unix socket in
// <runtime>/tamarin-instances/<key>/, named by its process id.
//
// The runtime folder is $XDG_RUNTIME_DIR when set, else /tmp/tamarin-<uid>
// (made with mode 0700). Every folder on the way must be a real folder (not
// a link) of this user with no access for anyone else, or nothing is done.
// A socket counts only when its file belongs to this user and the process
// listening on it runs as this user (its peer credentials); the listener
// in turn serves only callers of this user. Sockets nobody listens on any
// more are removed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace tamarin {

// The checked runtime folder of this user, or nullopt with the reason.
std::optional<std::string> UserRuntimeFolder(std::string* reason = nullptr);

// A folder fit to hold one user's sockets: a real folder (lstat, no link)
// owned by the effective user with no group or other access.
bool IsPrivateFolder(const std::string& path);

// Whether the peer of a connected Unix socket runs as the effective user.
bool PeerIsThisUser(int fd);

class TInstanceBeacon {
public:
    // Joins the instances of key (any text; an empty key joins nothing).
    // OnActivate runs on the beacon's own thread whenever another instance
    // of this user asks this one to come to the front.
    TInstanceBeacon(const std::string& key, std::function<void()> OnActivate);
    ~TInstanceBeacon();
    TInstanceBeacon(const TInstanceBeacon&) = delete;
    TInstanceBeacon& operator=(const TInstanceBeacon&) = delete;

    // The instances' folder, empty when it was refused or could not be made.
    const std::string& Folder() const { return FFolder; }
    bool Listening() const { return FListen >= 0; }

    struct TCount {
        int Instances = 0;   // this one included
        std::string Other;   // the socket of the last other instance found
    };
    // Counts the instances now; without a folder only this one.
    TCount Count() const;
    // Asks the instance listening on socket to come to the front; false when
    // it is not one of this user's or does not answer.
    bool Activate(const std::string& socket) const;

private:
    void Serve();

    std::string FFolder, FSocket;
    std::function<void()> FOnActivate;
    int FListen = -1;
    int FStop[2] = {-1, -1};
    std::thread FThread;
};

}  // namespace tamarin
