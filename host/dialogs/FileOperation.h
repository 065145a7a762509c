#pragma once
// SHFileOperationA: copies, moves, renames or deletes files the way the
// desktop's file manager does, with a progress window, confirmations and
// undo for deletes through the trash (host/system/Trash.h).
//
// pFrom and pTo are lists of names, each ending in NUL, the list ending in
// one more NUL. A source whose last part holds * or ? is expanded in its
// folder ("*.*" is every name), in sorted order, never by a command
// interpreter; relative names are taken against the current directory. The
// destination (the first name of pTo) is a folder for copies and moves,
// made when missing, and the new name for a rename (of exactly one
// source). Nothing existing is ever replaced without a confirmation (which
// FOF_NOCONFIRMATION answers with "Yes to all"); FOF_RENAMEONCOLLISION gives
// the new copy a free "Copy of" name instead. A delete with FOF_ALLOWUNDO
// goes to the trash; when the trash refuses an item, it is deleted
// permanently only when the user says so (never with FOF_SILENT or
// FOF_NOCONFIRMATION: the operation fails instead).
//
// Returns 0 on success, ERROR_CANCELLED when the user stopped it (the
// aborted flag is then set), otherwise an error number (ENOENT for a
// missing source, EINVAL for a list that names no operation it can do...).
#include <cstdint>

#include "host/user/UserTypes.h"

namespace tamarin {

enum : UINT { FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4 };
enum : std::uint16_t {
    FOF_MULTIDESTFILES = 0x0001,
    FOF_CONFIRMMOUSE = 0x0002,
    FOF_SILENT = 0x0004,
    FOF_RENAMEONCOLLISION = 0x0008,
    FOF_NOCONFIRMATION = 0x0010,
    FOF_WANTMAPPINGHANDLE = 0x0020,
    FOF_ALLOWUNDO = 0x0040,
    FOF_FILESONLY = 0x0080,
    FOF_SIMPLEPROGRESS = 0x0100,
    FOF_NOCONFIRMMKDIR = 0x0200,
};
constexpr int ERROR_CANCELLED = 1223;

struct SHFILEOPSTRUCTA {
    HWND hwnd = nullptr;
    UINT wFunc = 0;
    const char* pFrom = nullptr;
    const char* pTo = nullptr;
    std::uint16_t fFlags = 0;
    BOOL fAnyOperationsAborted = FALSE;
    void* hNameMappings = nullptr;
    const char* lpszProgressTitle = nullptr;
};

int SHFileOperationA(SHFILEOPSTRUCTA* op);

}  // namespace tamarin
