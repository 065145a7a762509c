#pragma once
// TClipboard: the class-library face of the clipboard (host/user/Clipboard.h).
// Open/Close nest; every other call opens the clipboard for itself when it
// is not open yet. Text is UTF-8. Assign takes a TBitmap (a copy of its
// pixels goes on the clipboard as CF_BITMAP) or a TPicture holding one;
// a TBitmap assigned from the clipboard (Bitmap->Assign(Clipboard())) takes a
// copy of the CF_BITMAP there. SetComponent puts a component on the clipboard
// as form text under CF_COMPONENT; GetComponent reads it back.
#include <string>

#include "host/core/Classes.h"
#include "host/core/Exceptions.h"
#include "host/user/Clipboard.h"

namespace tamarin {

class TBitmap;

TAMARIN_EXCEPTION(EClipboardException, Exception)

// The registered format of copied components.
UINT CF_COMPONENT();
// The registered format of pictures (TPicture) put on the clipboard whole.
UINT CF_PICTURE();

class TClipboard : public TPersistent {
    TAMARIN_CLASS(TClipboard, TPersistent)
public:
    TClipboard();
    ~TClipboard() override;

    void Open();
    void Close();
    void Clear();

    std::string AsText() const;
    void SetAsText(const std::string& value);
    bool HasFormat(UINT format) const;
    int FormatCount() const;
    UINT Formats(int index) const;  // EInvalidOperation ("List index out of bounds") past the end

    HANDLE GetAsHandle(UINT format) const;
    // Replaces the content with data (the clipboard takes it over).
    void SetAsHandle(UINT format, HANDLE data);

    void Assign(TPersistent* Source) override;
    // Copies the clipboard's bitmap; raises EInvalidOperation when the
    // clipboard holds none.
    void AssignTo(TPersistent* Dest) const override;

    void SetComponent(TComponent* component);
    // Reads the copied component with owner (and, for a control, parent
    // when given); nullptr when the clipboard holds none.
    TComponent* GetComponent(TComponent* owner, TComponent* parent) const;
    // The form text of the copied component, unread; empty when there is none.
    std::string ComponentText() const;

    // The window the clipboard is opened for (owner after Clear).
    HWND Window() const;

private:
    void Adding();
    void SetBitmap(TBitmap* bitmap);
    mutable int FOpenRefCount = 0;
    mutable HWND FWindow = nullptr;
    bool FEmptied = false;
};

// The application's clipboard object.
TClipboard* Clipboard();
// Installs another object (tests, a backend); returns the old one. The
// object is not owned.
TClipboard* SetClipboard(TClipboard* clipboard);

}  // namespace tamarin
