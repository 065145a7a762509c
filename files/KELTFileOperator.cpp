#include "files/KELTFileOperator.h"

#include <array>

#include "host/core/FileUtils.h"
#include "host/dialogs/MessageDialogs.h"

namespace tamarin {

const TTypeInfo& TamarinTypeInfo(TKELFileFunction*) {
    static const TTypeInfo info =
        TTypeInfo::Enumeration("TKELFileFunction", "CopyFile, DeleteFile, MoveFile, RenameFile");
    return info;
}

TAMARIN_REGISTER_CLASS(TKELFileOperator) {
    using O = TKELFileOperator;
    published.add("FilesFrom", &O::FilesFrom, &O::SetFrom);
    published.add("DirFrom", &O::DirFrom, &O::SetDirFrom);
    published.add("DirTo", &O::DirTo, &O::SetDirTo);
    published.add("Operation", &O::Operation, &O::SetOperation).Default(TKELFileFunction::CopyFile);
    published.add("Flags", &O::GetFlags, &O::SetFlags).Default(TKELFileFlags{opAllowUndo, opNoConfirmMkDir});
    published.event("OnSuccessRename", &O::OnSuccessRename);
    published.event("OnSuccessCopy", &O::OnSuccessCopy);
    published.event("OnSuccessDelete", &O::OnSuccessDelete);
    published.event("OnSuccessMove", &O::OnSuccessMove);
    published.event("OnFailRename", &O::OnFailRename);
    published.event("OnFailCopy", &O::OnFailCopy);
    published.event("OnFailDelete", &O::OnFailDelete);
    published.event("OnFailMove", &O::OnFailMove);
    published.event("OnDone", &O::OnDone);
}

namespace {

constexpr std::array<std::uint16_t, 10> FlagBits{FOF_ALLOWUNDO,      FOF_CONFIRMMOUSE,   FOF_FILESONLY,
                                                 FOF_MULTIDESTFILES, FOF_NOCONFIRMATION, FOF_NOCONFIRMMKDIR,
                                                 FOF_RENAMEONCOLLISION, FOF_SILENT,     FOF_SIMPLEPROGRESS,
                                                 FOF_WANTMAPPINGHANDLE};

struct TFunction {
    UINT Code;
    const char* Title;
    TNotifyEvent TKELFileOperator::*Success;
    TNotifyEvent TKELFileOperator::*Failure;
};

TFunction FunctionOf(TKELFileFunction f) {
    switch (f) {
        case TKELFileFunction::DeleteFile:
            return {FO_DELETE, "Deleteing...", &TKELFileOperator::OnSuccessDelete, &TKELFileOperator::OnFailDelete};
        case TKELFileFunction::MoveFile:
            return {FO_MOVE, "Moving...", &TKELFileOperator::OnSuccessMove, &TKELFileOperator::OnFailMove};
        case TKELFileFunction::RenameFile:
            return {FO_RENAME, "Renaming...", &TKELFileOperator::OnSuccessRename, &TKELFileOperator::OnFailRename};
        default:
            return {FO_COPY, "Copying...", &TKELFileOperator::OnSuccessCopy, &TKELFileOperator::OnFailCopy};
    }
}

}  // namespace

TKELFileOperator::TKELFileOperator(TComponent* AOwner) : TKELExecComponent(AOwner) {
    FOp.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMMKDIR;
}

TKELFileFlags TKELFileOperator::GetFlags() const {
    TKELFileFlags flags;
    for (std::size_t i = 0; i < FlagBits.size(); ++i)
        if (FOp.fFlags & FlagBits[i]) flags.Include(TKELFileFlag(i));
    return flags;
}

void TKELFileOperator::SetFlags(TKELFileFlags Value) {
    for (std::size_t i = 0; i < FlagBits.size(); ++i)
        FOp.fFlags = Value.Contains(TKELFileFlag(i)) ? (FOp.fFlags | FlagBits[i]) : (FOp.fFlags & ~FlagBits[i]);
}

bool TKELFileOperator::Execute() {
    // A handler or a dialog that runs the message loop cannot start a second run.
    if (FRunning) return false;
    FRunning = true;
    const TFunction function = FunctionOf(FOperation);
    bool result = false;
    try {
        result = Run();
    } catch (...) {
        FRunning = false;
        throw;
    }
    FRunning = false;
    if (result) {
        if (this->*function.Success) (this->*function.Success)(this);
    } else if (this->*function.Failure) {
        (this->*function.Failure)(this);
    }
    if (OnDone) OnDone(this);
    return result;
}

bool TKELFileOperator::Run() {
    const TFunction function = FunctionOf(FOperation);
    FOp.wFunc = function.Code;
    FOp.lpszProgressTitle = function.Title;
    if (!FDirFrom.empty() && FDirFrom.back() != '/') FDirFrom += '/';
    if (FDirTo.empty()) {
        ShowMessage("Directory Information is invalid");
        return false;
    }
    // A relative DirFrom is resolved once, against the directory of the first
    // run that sees it: the change of directory below would otherwise make
    // every later run name a folder inside itself.
    if (FDirFrom != FResolvedFor) {
        FResolvedFor = FDirFrom;
        FResolvedFrom = FDirFrom.empty() ? std::string() : IncludeTrailingPathDelimiter(ExpandFileName(FDirFrom));
    }
    const std::string& from = FResolvedFrom;
    if (!FDirFrom.empty() && !SetCurrentDir(from)) ShowMessage("Can not locate current Directory");
    if (FFilesFrom.Count() == 0) return false;
    FSourceList.clear();
    for (int i = 0; i < FFilesFrom.Count(); ++i) {
        // An empty line would name DirFrom itself (or end the list early); a
        // line with a NUL would be cut. Neither names a file: both are left out.
        const std::string line = FFilesFrom[i];
        if (line.empty() || line.find('\0') != std::string::npos) continue;
        FSourceList += from + line;
        FSourceList += '\0';
    }
    if (FSourceList.empty()) return false;
    FSourceList += '\0';
    FDestinationList = FDirTo;
    FDestinationList += '\0';
    FDestinationList += '\0';
    FOp.pFrom = FSourceList.c_str();
    FOp.pTo = FDestinationList.c_str();
    const int code = SHFileOperationA(&FOp);
    FOp.pFrom = FOp.pTo = nullptr;
    return code == 0;
}

}  // namespace tamarin
