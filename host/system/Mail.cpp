/*
 * Checks mail messages, turns them into header and body text and hands them to a replaceable
 * service. Callers reach the current service through MailService, and SetMailService swaps it in
 * one atomic step. Both services here run CheckMailMessage first and then look at the address
 * prefix; TSendmailService goes on to compose the text and run its program, while TMailRecorder
 * stores the message.
 */
#include "host/system/Mail.h"

#include <atomic>
#include <ctime>
#include <string_view>

#include "host/core/StrUtils.h"
#include "host/system/ProgramStart.h"

namespace tamarin {

namespace {

std::atomic<TMailService*> g_service{nullptr};

bool HasControlCharacter(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool IsAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 digits and is padded to four characters: the single byte
        // A becomes QQ==.
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(v >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// Encoded words of at most 39 bytes of text each (64 characters with their
// frame, so a header line stays within 76), cut between characters, joined
// by a folding line break.
std::string EncodedWords(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size()) {
            std::size_t next = end;
            Utf8Next(text, next);
            // The end > pos test lets at least one character into each word, so the outer loop
            // advances. With two-byte characters a word stops at 38 bytes, as the next would make
            // 40.
            if (next - pos > 39 && end > pos) break;
            end = next;
        }
        if (!out.empty()) out += "\n ";
        out += "=?UTF-8?B?" + Base64(text.substr(pos, end - pos)) + "?=";
        pos = end;
    }
    return out;
}

std::string QuotedString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string LfLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skipping the LF of a CR LF pair yields one line end instead of two; a lone CR also
            // becomes LF.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool IsFaxAddress(const std::string& address) { return StartsWithNoCase(address, "Fax:"); }

std::string BareAddress(const std::string& address) {
    if (StartsWithNoCase(address, "smtp:")) return address.substr(5);
    if (IsFaxAddress(address)) return address.substr(4);
    return address;
}

int CheckMailMessage(const TMailMessage& message) {
    // The prefix is removed before the test for emptiness, so "smtp:" alone is refused. A line
    // break in a header value would begin another header line, hence the control character checks.
    if (BareAddress(message.ToAddress).empty() || HasControlCharacter(message.ToAddress) ||
        HasControlCharacter(message.ToName))
        return MAPI_E_INVALID_RECIPS;
    if (HasControlCharacter(message.Subject)) return MAPI_E_INVALID_MESSAGE;
    return SUCCESS_SUCCESS;
}

std::string ComposeMailMessage(const TMailMessage& message) {
    const std::string address = BareAddress(message.ToAddress);
    std::string to;
    if (message.ToName.empty()) to = address;
    else to = (IsAscii(message.ToName) ? QuotedString(message.ToName) : EncodedWords(message.ToName)) + " <" + address + ">";
    const std::string subject = IsAscii(message.Subject) ? message.Subject : EncodedWords(message.Subject);
    std::string out = "To: " + to + "\n";
    out += "Subject: " + subject + "\n";
    out += "MIME-Version: 1.0\n";
    out += "Content-Type: text/plain; charset=UTF-8\n";
    out += "Content-Transfer-Encoding: 8bit\n";
    out += "\n";
    out += LfLines(message.NoteText);
    // An empty note adds nothing here, since the text then already ends with the blank line.
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

int TSendmailService::Send(const TMailMessage& message) {
    if (const int refused = CheckMailMessage(message)) return refused;
    if (!StartsWithNoCase(message.ToAddress, "smtp:")) return MAPI_E_NOT_SUPPORTED;
    const std::string text = ComposeMailMessage(message);

    // The recipient after "--": an address starting with '-' is no option.
    TProgramRun run;
    // With -i, a line holding a single dot does not end the message.
    run.Argv = {FProgram, "-i", "--", BareAddress(message.ToAddress)};
    run.Input = text;
    const TProgramResult sent = RunProgram(run);
    return sent.Started && sent.InputWritten && sent.ExitCode == 0 ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}

int TMailRecorder::Send(const TMailMessage& message) {
    if (const int refused = CheckMailMessage(message)) return refused;
    // A fax passes only with FaxTransport set, anything else only with the smtp: prefix. Messages
    // refused here are not recorded, but one answered with a failing Result is.
    if (IsFaxAddress(message.ToAddress) ? !FaxTransport : !StartsWithNoCase(message.ToAddress, "smtp:"))
        return MAPI_E_NOT_SUPPORTED;
    std::lock_guard guard(FLock);
    FSent.push_back(message);
    return Result;
}

std::vector<TMailMessage> TMailRecorder::Sent() const {
    std::lock_guard guard(FLock);
    return FSent;
}

TMailService& MailService() {
    static TSendmailService sendmail;
    TMailService* s = g_service.load();
    return s ? *s : sendmail;
}

// The service is not owned and must stay alive while installed. A null return means the default
// was in use, and passing it back restores that.
TMailService* SetMailService(TMailService* service) { return g_service.exchange(service); }

}  // namespace tamarin
