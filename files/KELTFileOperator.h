#pragma once
// TKELFileOperator: copies, moves, renames or deletes the files FilesFrom
// names in DirFrom with the desktop's file operation (SHFileOperationA), and
// reports the outcome with one success and one failure event per kind of
// operation, then OnDone.
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"
#include "host/dialogs/FileOperation.h"

namespace tamarin {

// The operations keep their classic names, so they live in a scope of their
// own here instead of beside the file routines of the same names.
enum class TKELFileFunction { CopyFile, DeleteFile, MoveFile, RenameFile };
const TTypeInfo& TamarinTypeInfo(TKELFileFunction*);

TAMARIN_ENUM(TKELFileFlag, opAllowUndo, opConfirmMouse, opFilesOnly, opMultiDestFiles, opNoConfirmation,
             opNoConfirmMkDir, opRenameOnCollision, opSilent, opSimpleProgress, opWantMappingHandle)
TAMARIN_SET(TKELFileFlags, TKELFileFlag)

class TKELFileOperator : public TKELExecComponent {
    TAMARIN_CLASS(TKELFileOperator, TKELExecComponent)
public:
    explicit TKELFileOperator(TComponent* AOwner);

    TStrings* FilesFrom() const { return const_cast<TStringList*>(&FFilesFrom); }
    void SetFrom(TStrings* Value) { FFilesFrom.Assign(Value); }
    const std::string& DirFrom() const { return FDirFrom; }
    void SetDirFrom(const std::string& Value) { FDirFrom = Value; }
    const std::string& DirTo() const { return FDirTo; }
    void SetDirTo(const std::string& Value) { FDirTo = Value; }
    TKELFileFunction Operation() const { return FOperation; }
    void SetOperation(TKELFileFunction Value) { FOperation = Value; }
    TKELFileFlags GetFlags() const;
    void SetFlags(TKELFileFlags Value);
    // The shell's flag word the flags stand for.
    std::uint16_t FlagWord() const { return FOp.fFlags; }

    // Runs the operation; true when it succeeded.
    bool Execute() override;
    // The source list of the last Execute (each name ends in NUL, then one more).
    const std::string& SourceList() const { return FSourceList; }

    TNotifyEvent OnSuccessRename, OnSuccessCopy, OnSuccessDelete, OnSuccessMove;
    TNotifyEvent OnFailRename, OnFailCopy, OnFailDelete, OnFailMove;
    TNotifyEvent OnDone;

private:
    bool Run();

    SHFILEOPSTRUCTA FOp;
    TStringList FFilesFrom;
    std::string FDirTo;
    std::string FDirFrom;
    TKELFileFunction FOperation = TKELFileFunction::CopyFile;
    std::string FSourceList, FDestinationList;
    std::string FResolvedFor, FResolvedFrom;  // DirFrom as last resolved, and its absolute form
    bool FRunning = false;
};

}  // namespace tamarin
