#pragma once
// The mail service: the library's mail and faxes go through it. The default,
// TSendmailService, hands a mail to the system's sendmail program
// (`/usr/sbin/sendmail -i -- ADDRESS`, started from an argument vector, the
// message on its standard input); it has no fax transport. Tests install a
// TMailRecorder and check what was sent.
//
// The recipient's address carries its transport as a prefix: "smtp:" for
// mail, "Fax:" for a fax. Results are the classic simple-mail codes: 0 for
// success, else one of the MAPI_E_ codes below.
#include <mutex>
#include <utility>
#include <string>
#include <vector>

namespace tamarin {

constexpr int SUCCESS_SUCCESS = 0;
constexpr int MAPI_E_FAILURE = 2;
constexpr int MAPI_E_INVALID_MESSAGE = 17;
constexpr int MAPI_E_INVALID_RECIPS = 25;
constexpr int MAPI_E_NOT_SUPPORTED = 26;

struct TMailMessage {
    std::string ToName;
    std::string ToAddress;  // "smtp:someone@example.org" or "Fax:+44 20 7946 0000"
    std::string Subject;
    std::string NoteText;   // lines joined with CR LF
};

// 0 when the message may be sent; MAPI_E_INVALID_RECIPS for a recipient
// without an address, or whose name or address holds a control character
// (CR, LF, ...); MAPI_E_INVALID_MESSAGE for such a subject.
int CheckMailMessage(const TMailMessage& message);

// True for an address with the "Fax:" prefix (any case).
bool IsFaxAddress(const std::string& address);
// The address without its "smtp:" or "Fax:" prefix.
std::string BareAddress(const std::string& address);

// The message as sendmail reads it: To, Subject and MIME headers, a blank
// line and the text, with LF line ends. A name or subject beyond ASCII is
// written as RFC 2047 encoded words (UTF-8, base64), a plain name as a
// quoted string.
std::string ComposeMailMessage(const TMailMessage& message);

class TMailService {
public:
    virtual ~TMailService() = default;
    virtual int Send(const TMailMessage& message) = 0;
};

class TSendmailService : public TMailService {
public:
    explicit TSendmailService(std::string program = "/usr/sbin/sendmail") : FProgram(std::move(program)) {}
    // MAPI_E_NOT_SUPPORTED for a fax or an address of another transport;
    // MAPI_E_FAILURE when sendmail cannot be started or does not end with 0.
    int Send(const TMailMessage& message) override;
    const std::string& Program() const { return FProgram; }

private:
    std::string FProgram;
};

// Remembers what was sent; checks messages as the default does and answers
// with Result. Without FaxTransport a fax fails with MAPI_E_NOT_SUPPORTED,
// as it does by default.
class TMailRecorder : public TMailService {
public:
    int Send(const TMailMessage& message) override;
    std::vector<TMailMessage> Sent() const;
    int Result = SUCCESS_SUCCESS;
    bool FaxTransport = false;

private:
    mutable std::mutex FLock;
    std::vector<TMailMessage> FSent;
};

TMailService& MailService();
// Installs service (nullptr: back to the default); returns the previous one.
TMailService* SetMailService(TMailService* service);

class TMailServiceScope {
public:
    explicit TMailServiceScope(TMailService& s) : FPrevious(SetMailService(&s)) {}
    ~TMailServiceScope() { SetMailService(FPrevious); }
    TMailServiceScope(const TMailServiceScope&) = delete;
    TMailServiceScope& operator=(const TMailServiceScope&) = delete;

private:
    TMailService* FPrevious;
};

}  // namespace tamarin
