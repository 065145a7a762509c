// The log file on real files: the line format for each flag, the header of
// a new file, clearing, failures, two writers at once, and the component in
// a form file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "files/KELTLogFile.h"
#include "host/core/AtomicFile.h"
#include "host/core/DateUtils.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"
#include "tests/logview/ViewFixture.h"
#include "tests/support/FormatSettingsScope.h"

namespace tamarin::testing {
namespace {

// Writes logs to real files in a test folder and compares their bytes or lines. The fixture fixes
// the clock and points one log component at app.log, which does not exist until a test logs to it.
// LineFor builds a line from the flags, and Log appends that line with CR LF, putting the header
// first if it has to create the file. The later tests cover clearing, errors, two threads writing
// to one file, and the component's form-file text.
class LogFileTest : public ViewTest {
protected:
    LogFileTest() {
        // The clock stands still, so the time and date a test works out itself are the ones the
        // log uses.
        FClock.SetNow(EncodeDate(2026, 3, 7) + EncodeTime(13, 45, 30, 0));
        FLogFile.SetLogFile(FPath);
    }
    // Returns the raw bytes, so the checks see CR LF exactly as written.
    std::string Written() const { return ReadFileBytes(FPath); }

    TCFormatSettingsScope FFormats;
    std::string FPath = FFolder.File("app.log");
    TKELLogFile FLogFile{nullptr};
};

TEST_F(LogFileTest, TheFlagsDecideThePrefixInAFixedOrder) {
    const std::string time = TimeToStr(Now()), date = DateToStr(Now());
    ASSERT_NE(time.find("13:45:30"), std::string::npos) << time;
    struct TCase {
        bool special, time, date;
        std::string message, line;
    };
    // The order is special text, time, date, message. Time and date each bring a blank before
    // them, and one more blank precedes the message if any flag is on. So time alone gives a line
    // that begins with a blank, and an empty message leaves one at the end. With no flag the
    // message stands alone.
    for (const TCase& c : {TCase{false, false, false, "started", "started"},
                           TCase{false, false, false, "", ""},
                           TCase{true, false, false, "started", "Logged by User started"},
                           TCase{false, true, false, "started", " " + time + " started"},
                           TCase{false, false, true, "started", " " + date + " started"},
                           TCase{true, true, true, "started", "Logged by User " + time + " " + date + " started"},
                           TCase{true, true, true, "", "Logged by User " + time + " " + date + " "}}) {
        FLogFile.SetLogSpecial(c.special);
        FLogFile.SetLogTime(c.time);
        FLogFile.SetLogDate(c.date);
        EXPECT_EQ(FLogFile.LineFor(c.message), c.line);
    }
    // What Log writes is that line with CR LF, appended.
    FLogFile.Log("one");
    // The last case left all three flags on, so "one" has the full prefix. With them off, "two"
    // has none.
    FLogFile.SetLogSpecial(false);
    FLogFile.SetLogTime(false);
    FLogFile.SetLogDate(false);
    FLogFile.Log("two");
    EXPECT_EQ(Written(), "Logged by User " + time + " " + date + " one\r\ntwo\r\n");
}

TEST_F(LogFileTest, ANewFileStartsWithTheHeaderAndAppendingNeverRepeatsIt) {
    FLogFile.SetLogHeader(true);
    FLogFile.Log("first");
    FLogFile.Log("second");
    EXPECT_EQ(Written(), "Generic Log File for my Application\r\nfirst\r\nsecond\r\n");
    // An existing file without a header gets none.
    const std::string other = FFolder.File("other.log");
    WriteFileAtomic(other, "kept\r\n");
    FLogFile.SetLogFile(other);
    FLogFile.Log("added");
    EXPECT_EQ(ReadFileBytes(other), "kept\r\nadded\r\n");
    // The mask picks out one permission, so the others do not matter. A new log must be readable
    // by other users, which also needs a umask that allows it.
    EXPECT_EQ(std::filesystem::status(FPath).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

TEST_F(LogFileTest, ClearLogEmptiesAnExistingFileAfterOnClear) {
    Strings order;
    FLogFile.OnClear = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &FLogFile);
        // The event fires whether or not there is a file, and before the file is emptied. The text
        // records which case it was.
        order.push_back(std::filesystem::exists(FPath) ? "clear, file there" : "clear, no file");
    };
    FLogFile.ClearLog();
    EXPECT_FALSE(std::filesystem::exists(FPath)) << "a missing file is not created";
    FLogFile.Log("one");
    FLogFile.SetLogHeader(true);
    FLogFile.ClearLog();
    // Clearing removes "one" and leaves the header, as in a new file. With the header off, the
    // file ends up with no bytes at all.
    EXPECT_EQ(Written(), "Generic Log File for my Application\r\n");
    FLogFile.SetLogHeader(false);
    FLogFile.ClearLog();
    EXPECT_EQ(Written(), "");
    EXPECT_EQ(order, (Strings{"clear, no file", "clear, file there", "clear, file there"}));
}

TEST_F(LogFileTest, AnEmptyNameDoesNothingAndFileErrorsRaise) {
    bool cleared = false;
    FLogFile.OnClear = [&](TObject*) { cleared = true; };
    FLogFile.SetLogFile("");
    // With no name there is nothing to write to, and the call returns without raising. ClearLog
    // then does not fire OnClear either.
    FLogFile.Log("nowhere");
    FLogFile.ClearLog();
    EXPECT_FALSE(cleared);
    // Errors must come through both with and without a header to write.
    for (bool header : {false, true}) {
        FLogFile.SetLogHeader(header);
        FLogFile.SetLogFile(FFolder.File("no/such/folder/app.log"));
        EXPECT_THROW(FLogFile.Log("lost"), EInOutError) << header;
        FLogFile.SetLogFile(FFolder.Path().string());  // a folder
        EXPECT_THROW(FLogFile.Log("lost"), EInOutError) << header;
    }
    // No temporary file is left behind.
    EXPECT_TRUE(std::filesystem::is_empty(FFolder.Path()));
}

TEST_F(LogFileTest, TwoWritersOnANewFileWriteOneHeaderFirstAndEveryLine) {
    constexpr int kLines = 200;
    for (int round = 0; round < 20; ++round) {
        // Each round needs a new name, since the race is over who creates the file and writes the
        // header.
        const std::string path = FFolder.File("shared" + std::to_string(round) + ".log");
        std::atomic<int> ready{0};
        auto writer = [&](const std::string& name) {
            // Each thread has its own component, so the file is all that the two logs share.
            TKELLogFile log(nullptr);
            log.SetLogFile(path);
            log.SetLogHeader(true);
            // Neither thread goes on until both have counted themselves in, so their first calls
            // to Log come close together.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            for (int i = 0; i < kLines; ++i) log.Log(name + " " + std::to_string(i));
        };
        std::thread a(writer, "a"), b(writer, "b");
        a.join();
        b.join();
        TStringList lines;
        lines.LoadFromFile(path);
        // One header and 200 lines from each writer make 401. A lost or doubled line changes the
        // count.
        ASSERT_EQ(lines.Count(), 1 + 2 * kLines) << round;
        EXPECT_EQ(lines.Get(0), "Generic Log File for my Application") << round;
        // The lines may mix freely, but each writer's numbers must rise by one: "a 0", "b 0", "a
        // 1" passes, while "a 1" before "a 0" fails.
        int nextA = 0, nextB = 0;
        for (int i = 1; i < lines.Count(); ++i) {
            const std::string line = lines.Get(i);
            // Each writer's lines are whole and in its own order.
            if (line == "a " + std::to_string(nextA)) ++nextA;
            else if (line == "b " + std::to_string(nextB)) ++nextB;
            else ADD_FAILURE() << round << ": " << line;
        }
        EXPECT_EQ(nextA, kLines);
        EXPECT_EQ(nextB, kLines);
    }
}

TEST_F(LogFileTest, TheComponentRoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* log = new TKELLogFile(form);
    log->SetName("Log1");
    log->SetLogFile("app.log");
    log->SetLogHeader(true);
    log->SetLogDate(true);
    log->SetSpecial("by the service");
    log->SetHeader("Service log");
    auto* plain = new TKELLogFile(form);
    plain->SetName("Plain");
    const std::string text = WriteComponentText(*form);
    // The form owns both components, so log and plain are gone from here on. The text is a
    // separate string.
    delete form;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<TKELLogFile*>(read->FindComponent("Log1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LogFile(), "app.log");
    EXPECT_TRUE(back->LogHeader());
    EXPECT_FALSE(back->LogTime());
    EXPECT_TRUE(back->LogDate());
    EXPECT_FALSE(back->LogSpecial());
    EXPECT_EQ(back->Special(), "by the service");
    EXPECT_EQ(back->Header(), "Service log");
    auto* plainBack = dynamic_cast<TKELLogFile*>(read->FindComponent("Plain"));
    EXPECT_EQ(plainBack->Special(), "Logged by User");
    EXPECT_EQ(plainBack->Header(), "Generic Log File for my Application");
    // Writing what was read must give the same text again, which also covers properties not
    // checked one by one.
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
