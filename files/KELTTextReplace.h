#pragma once
// TKELTextReplace copies a text file line by line to another file; its
// BeforeWrite event may change or drop each line, and UseNoOfLines stops
// the writing after NoOfLinesOnly lines (the rest of the source is still
// read). Lines end at CR LF, LF or CR in the source and with CR LF in the
// target. The target is written beside and renamed into place when the
// copy is done, so a failed copy leaves it as it was; a target that is the
// source file itself (the same device and inode, also through a link) is
// refused with EInOutError, since writing it would lose the source.
//
// The application processes its messages once per line, so a long copy
// keeps the interface alive; Execute returns False at once while a copy of
// the same component is running.
#include <functional>
#include <string>

#include "foundation/KELClasses.h"

namespace tamarin {

using TKELBeforeWrite = std::function<void(TObject* Sender, std::string& Line, int LineNo, bool& WriteLine)>;

class TKELTextReplace : public TKELComponent {
    TAMARIN_CLASS(TKELTextReplace, TKELComponent)
public:
    explicit TKELTextReplace(TComponent* AOwner) : TKELComponent(AOwner) {}

    // Runs the copy; True when at least one line was handled. Empty file
    // names show "Please supply a Filename" and return False; a source that
    // cannot be read or a target that cannot be written raise EInOutError.
    bool Execute();

    int LineNo() const { return FLineNo; }
    const std::string& FileTo() const { return FFileTo; }
    void SetFileTo(const std::string& Value) { FFileTo = Value; }
    const std::string& FileFrom() const { return FFileFrom; }
    void SetFileFrom(const std::string& Value) { FFileFrom = Value; }
    const std::string& Line() const { return FLine; }
    int NoOfLinesOnly() const { return FNoOfLinesOnly; }
    void SetNoOfLinesOnly(int Value) { FNoOfLinesOnly = Value; }
    bool UseNoOfLines() const { return FUseNoOfLines; }
    void SetUseNoOfLines(bool Value) { FUseNoOfLines = Value; }

    TKELBeforeWrite BeforeWrite;

private:
    bool Copy();

    int FLineNo = 0;
    std::string FFileTo;
    std::string FFileFrom;
    std::string FLine;
    int FNoOfLinesOnly = 0;
    bool FWrite = false;
    bool FUseNoOfLines = false;
    bool FRunning = false;
};

}  // namespace tamarin
