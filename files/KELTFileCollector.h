#pragma once
// TKELFileCollector: walks a folder tree depth first from InitialDirectory
// and collects the full paths of the files matching FileMask (case does not
// matter, "*.*" is every name) into LocatedObjects: a folder's files before
// those of its subfolders, files and subfolders each sorted without regard
// to case. Linked folders are not entered, so a link cannot lead the walk in
// circles; names that differ only in case are both kept.
#include <functional>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"

namespace tamarin {

using TOnFileFound = std::function<void(TObject* Sender, const std::string& Filename)>;

class TKELFileCollector : public TKELExecComponent {
    TAMARIN_CLASS(TKELFileCollector, TKELExecComponent)
public:
    explicit TKELFileCollector(TComponent* AOwner);

    TStrings* LocatedObjects() const { return const_cast<TStringList*>(&FLocated); }
    void Setloc(TStrings* Value) { FLocated.Assign(Value); }
    const std::string& InitialDirectory() const { return FInitialDirectory; }
    void SetInitialDirectory(const std::string& Value) { FInitialDirectory = Value; }
    const std::string& FileMask() const { return FFileMask; }
    void SetFileMask(const std::string& Value) { FFileMask = Value; }

    // Collects anew; true when InitialDirectory itself holds a matching file.
    // While a run goes on (its events run the message loop) another is refused.
    bool Execute() override;
    // Collects dir (ending in '/') and its subfolders; true when dir itself
    // holds a matching file.
    bool Scandirectory(const std::string& dir);

    TNotifyEvent OnDirectoryFound;
    TOnFileFound OnFileFound;

private:
    std::string FInitialDirectory;
    std::string FFileMask;
    TStringList FLocated;
    bool FRunning = false;
};

}  // namespace tamarin
