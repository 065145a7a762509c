#pragma once
// TKELLogFile appends one line per Log call to LogFile: the message, after
// an optional prefix of the Special text, the time and the date (in that
// order, each after a space), ended by CR LF. A new file starts with the
// Header line when LogHeader is set; appending never repeats it.
//
// Every line goes to the file in one write of its own, so nothing waits in
// a buffer. A file created with its header appears with the header already
// in it (written beside, then linked into place), so of two writers that
// find no file only one writes the header, and no line can come before it.
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

class TKELLogFile : public TKELComponent {
    TAMARIN_CLASS(TKELLogFile, TKELComponent)
public:
    explicit TKELLogFile(TComponent* AOwner) : TKELComponent(AOwner) {}

    // Appends one line; nothing happens while LogFile is empty. A file that
    // cannot be created or written raises EInOutError.
    void Log(const std::string& Message);
    // Fires OnClear, then, if the file exists, makes it empty again (with
    // the header when LogHeader is set). Nothing happens while LogFile is empty.
    void ClearLog();
    // The line Log writes for Message (without its CR LF), at the clock's now.
    std::string LineFor(const std::string& Message) const;

    const std::string& LogFile() const { return FLogFile; }
    void SetLogFile(const std::string& Value) { FLogFile = Value; }
    bool LogHeader() const { return FLogHeader; }
    void SetLogHeader(bool Value) { FLogHeader = Value; }
    bool LogTime() const { return FLogTime; }
    void SetLogTime(bool Value) { FLogTime = Value; }
    bool LogDate() const { return FLogDate; }
    void SetLogDate(bool Value) { FLogDate = Value; }
    bool LogSpecial() const { return FLogSpecial; }
    void SetLogSpecial(bool Value) { FLogSpecial = Value; }
    const std::string& Special() const { return FSpecial; }
    void SetSpecial(const std::string& Value) { FSpecial = Value; }
    const std::string& Header() const { return FHeader; }
    void SetHeader(const std::string& Value) { FHeader = Value; }

    TNotifyEvent OnClear;

private:
    std::string FLogFile;
    bool FLogHeader = false;
    bool FLogTime = false;
    bool FLogDate = false;
    bool FLogSpecial = false;
    std::string FSpecial = "Logged by User";
    std::string FHeader = "Generic Log File for my Application";
};

}  // namespace tamarin
