#pragma once
// The print-queue service: the printer queues the machine offers and the
// sending of a finished PDF to one of them. The default asks the system's
// print client (lpstat -e for the queues, lpstat -d for the default one,
// lp -d QUEUE ... -- FILE to send), each started from an argument vector,
// never through a command interpreter. Tests install a TPrintQueueRecorder,
// which offers the queues it is given and keeps the jobs (the argument
// vector lp would have run and the document's bytes) instead of sending.
#include <mutex>
#include <string>
#include <vector>

namespace tamarin {

struct TPrintQueues {
    std::vector<std::string> Names;  // as the system lists them
    std::string Default;             // empty when the system names none
};

struct TPrintJob {
    std::string Queue;
    std::string File;   // the PDF to send
    std::string Title;  // the job's name in the queue
    int Copies = 1;
};

struct TPrintSubmission {
    bool Sent = false;
    std::string Error;  // why not, when not sent
};

// A queue name a print client may be given: not empty, no control
// characters, no blanks, not starting with '-'.
bool IsValidQueueName(const std::string& name);

// The argument vector that sends job: lp -d QUEUE -n COPIES -t TITLE -- FILE
// (the title's control characters become spaces).
std::vector<std::string> LpArguments(const TPrintJob& job);

class TPrintQueueService {
public:
    virtual ~TPrintQueueService() = default;
    virtual TPrintQueues Queues() = 0;
    // Sends job.File to job.Queue; the file may be removed once this returns.
    virtual TPrintSubmission Submit(const TPrintJob& job) = 0;
};

// The system's print client: lpstat and lp found on PATH and run with
// LC_ALL=C, so their answers read the same in every language. A client that
// is missing or fails lists no queues and sends nothing.
class TSystemPrintQueues : public TPrintQueueService {
public:
    TPrintQueues Queues() override;
    TPrintSubmission Submit(const TPrintJob& job) override;
};

struct TRecordedPrintJob {
    TPrintJob Job;
    std::vector<std::string> Arguments;  // LpArguments(Job)
    std::string Document;                // the file's bytes when it was sent
};

class TPrintQueueRecorder : public TPrintQueueService {
public:
    TPrintQueueRecorder() = default;
    explicit TPrintQueueRecorder(TPrintQueues queues) : FQueues(std::move(queues)) {}
    void SetQueues(TPrintQueues queues);
    // The next submissions fail with error (empty: they succeed again).
    void FailWith(std::string error);

    TPrintQueues Queues() override;
    TPrintSubmission Submit(const TPrintJob& job) override;
    std::vector<TRecordedPrintJob> Jobs() const;

private:
    mutable std::mutex FLock;
    TPrintQueues FQueues;
    std::string FError;
    std::vector<TRecordedPrintJob> FJobs;
};

TPrintQueueService& PrintQueueService();
// Installs service (nullptr: back to the default); returns the previous one.
TPrintQueueService* SetPrintQueueService(TPrintQueueService* service);

class TPrintQueueServiceScope {
public:
    explicit TPrintQueueServiceScope(TPrintQueueService& s) : FPrevious(SetPrintQueueService(&s)) {}
    ~TPrintQueueServiceScope() { SetPrintQueueService(FPrevious); }
    TPrintQueueServiceScope(const TPrintQueueServiceScope&) = delete;
    TPrintQueueServiceScope& operator=(const TPrintQueueServiceScope&) = delete;

private:
    TPrintQueueService* FPrevious;
};

// Where a document printed without a queue is kept: the user's documents
// folder (XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, where that
// folder exists), else $HOME, else the current folder.
std::string PrintedDocumentsFolder();
// Writes bytes as a new file in folder named after title ("<title>.pdf",
// then "<title> (2).pdf" and on; a title without usable characters gives
// "Document"), never replacing a file; returns its path. Raises EPrinter
// when no file can be written.
std::string SavePrintedDocument(const std::string& folder, const std::string& title, const std::string& bytes);

}  // namespace tamarin
