/*
 * Finds print queues and sends files to them by running lpstat and lp as child processes, and
 * writes a PDF to disk under a free name for callers that keep it instead. Callers get the active
 * service from PrintQueueService, which prefers an installed one over the built-in default. Both
 * services refuse the same queue names and build the same lp argument vector, so a recorded job
 * matches what would be run. The recorder guards its state with one mutex, and the installed
 * pointer is atomic.
 */
#include "host/system/PrintQueue.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "host/core/Exceptions.h"
#include "host/settings/ConfigFolder.h"
#include "host/settings/UserFolders.h"
#include "host/system/ProgramStart.h"

extern char** environ;

namespace tamarin {

namespace {

// Null selects the built-in service. The pointer is not owned, so whoever installs a service keeps
// it alive while it is installed.
std::atomic<TPrintQueueService*> g_service{nullptr};

// The environment of the print client: ours, in the C locale.
std::vector<std::string> ClientEnvironment() {
    std::vector<std::string> env;
    // Inherited entries are dropped before the C ones are added, because with duplicate names it
    // is up to the reader which one counts. LC_MESSAGES and the like may stay, since LC_ALL
    // overrides them.
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LC_ALL=", 0) == 0 || entry.rfind("LANG=", 0) == 0 || entry.rfind("LANGUAGE=", 0) == 0) continue;
        env.push_back(entry);
    }
    env.push_back("LC_ALL=C");
    env.push_back("LANG=C");
    return env;
}

// Runs arguments (found on PATH) in the C locale, capturing its standard
// output (capture 1) or its error output (capture 2); the other goes to
// /dev/null, and it reads nothing.
TProgramResult Run(const std::vector<std::string>& arguments, int capture) {
    TProgramRun run;
    run.Argv = arguments;
    run.Capture = capture;
    run.Environment = ClientEnvironment();
    return RunProgram(run);
}

// Trailing blanks and carriage returns are cut and empty lines dropped, so callers can compare
// lines whole.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

std::string FirstLine(const std::string& text) {
    const auto lines = Lines(text);
    return lines.empty() ? std::string() : lines.front();
}

// The title as part of a file name: no path separators or control
// characters, no leading dots or blanks, at most 100 bytes (whole UTF-8
// characters).
std::string FileStem(const std::string& title) {
    std::string stem;
    for (unsigned char c : title) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\') stem += '_';
        else stem += char(c);
    }
    // Runs after the separators are replaced: "../x" has become ".._x" and now gives "_x", while a
    // title of dots alone ends up empty and so "Document".
    const auto first = stem.find_first_not_of(". ");
    stem = first == std::string::npos ? std::string() : stem.substr(first);
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    if (stem.size() > 100) {
        // stem[cut] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut
        // moves back to the lead byte: with a two-byte character at 99 and 100, cut becomes 99 and
        // the whole character goes.
        std::size_t cut = 100;
        while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        stem.resize(cut);
    }
    return stem.empty() ? "Document" : stem;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so done advances by what was accepted; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    // Errors the system reports only on flushing count as a failed write too.
    return ::fsync(fd) == 0;
}

std::string ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// A leading '-' could be read as an option by the client. The bytes are compared as unsigned, so
// those of UTF-8 names, 0x80 and up, pass.
bool IsValidQueueName(const std::string& name) {
    if (name.empty() || name.front() == '-') return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c == 0x7F) return false;
    return true;
}

std::vector<std::string> LpArguments(const TPrintJob& job) {
    std::string title = job.Title;
    for (char& c : title)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    // A count below 1 is sent as 1. The "--" ends the options, so a file name starting with '-' is
    // still taken as a file.
    return {"lp", "-d", job.Queue, "-n", std::to_string(job.Copies < 1 ? 1 : job.Copies), "-t", title, "--", job.File};
}

TPrintQueues TSystemPrintQueues::Queues() {
    TPrintQueues queues;
    const TProgramResult list = Run({"lpstat", "-e"}, 1);
    if (!list.Started || list.ExitCode != 0) return queues;
    for (const std::string& line : Lines(list.Output))
        if (IsValidQueueName(line)) queues.Names.push_back(line);
    // Only a line with this exact prefix sets the default: "system default destination: office"
    // gives "office". Without one Default stays empty and the names already found are kept.
    const TProgramResult def = Run({"lpstat", "-d"}, 1);
    const std::string prefix = "system default destination: ";
    for (const std::string& line : Lines(def.Output))
        if (line.rfind(prefix, 0) == 0 && IsValidQueueName(line.substr(prefix.size())))
            queues.Default = line.substr(prefix.size());
    return queues;
}

TPrintSubmission TSystemPrintQueues::Submit(const TPrintJob& job) {
    if (!IsValidQueueName(job.Queue)) return {false, "\"" + job.Queue + "\" is not a printer queue"};
    // Captures the error output, whose first non-empty line becomes the reason given to the
    // caller; if there is none, the exit code is named.
    const TProgramResult run = Run(LpArguments(job), 2);
    if (!run.Started) return {false, "lp could not be started"};
    if (run.ExitCode != 0) {
        const std::string why = FirstLine(run.Output);
        return {false, why.empty() ? "lp failed with exit code " + std::to_string(run.ExitCode) : why};
    }
    return {true, {}};
}

void TPrintQueueRecorder::SetQueues(TPrintQueues queues) {
    std::lock_guard guard(FLock);
    FQueues = std::move(queues);
}

void TPrintQueueRecorder::FailWith(std::string error) {
    std::lock_guard guard(FLock);
    FError = std::move(error);
}

TPrintQueues TPrintQueueRecorder::Queues() {
    std::lock_guard guard(FLock);
    return FQueues;
}

TPrintSubmission TPrintQueueRecorder::Submit(const TPrintJob& job) {
    if (!IsValidQueueName(job.Queue)) return {false, "\"" + job.Queue + "\" is not a printer queue"};
    std::lock_guard guard(FLock);
    if (!FError.empty()) return {false, FError};
    // The file's bytes are copied now, because the caller may remove the file as soon as this
    // returns.
    FJobs.push_back({job, LpArguments(job), ReadWhole(job.File)});
    return {true, {}};
}

// Returns a copy made under the lock, so the caller can walk it while further jobs arrive.
std::vector<TRecordedPrintJob> TPrintQueueRecorder::Jobs() const {
    std::lock_guard guard(FLock);
    return FJobs;
}

TPrintQueueService& PrintQueueService() {
    static TSystemPrintQueues system;
    TPrintQueueService* s = g_service.load();
    return s ? *s : system;
}

// The exchange installs and returns the previous pointer in one step, which lets
// TPrintQueueServiceScope put it back.
TPrintQueueService* SetPrintQueueService(TPrintQueueService* service) { return g_service.exchange(service); }

std::string PrintedDocumentsFolder() {
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls report trouble as false or an empty path instead of
    // throwing.
    std::error_code ec;
    // The desktop's documents folder ($HOME where it names none).
    const std::string documents = settings::XdgUserDir("DOCUMENTS");
    if (fs::is_directory(documents, ec)) return documents;
    const std::string home = settings::UserHomeFolder();
    if (fs::is_directory(home, ec)) return home;
    return fs::current_path(ec).string();
}

std::string SavePrintedDocument(const std::string& folder, const std::string& title, const std::string& bytes) {
    const std::string stem = FileStem(title);
    for (int n = 1; n <= 1000; ++n) {
        const std::string path =
            folder + "/" + stem + (n == 1 ? std::string() : " (" + std::to_string(n) + ")") + ".pdf";
        // O_EXCL makes the test for an existing file and the creation one step, so a file that
        // appears in between is not overwritten. A taken name moves on from "Report.pdf" to
        // "Report (2).pdf"; other errors end the search at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw EPrinter("Cannot save the printed document in " + folder + ": " + std::strerror(errno));
        }
        const bool written = WriteAll(fd, bytes);
        // Saved before close and unlink, which may change errno. The partial file is removed so
        // that no truncated PDF stays behind.
        const int error = errno;
        ::close(fd);
        if (!written) {
            ::unlink(path.c_str());
            throw EPrinter("Cannot write " + path + ": " + std::strerror(error));
        }
        return path;
    }
    throw EPrinter("Cannot save the printed document in " + folder + ": every name is taken");
}

}  // namespace tamarin
