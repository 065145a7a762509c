/*
 * Turns a WM_DROPFILES message into a list of names and a run of events. Hooked picks that message
 * out and hands its drop handle to Drop, which cuts each name down with KELDroppedPart, stores it
 * and reports it. SetActive switches the window's acceptance of drops, and Loaded applies the
 * setting again after loading.
 */
#include "files/KELTDroppedFiles.h"

#include <vector>

#include "host/user/Messages.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELDroppedFiles) {
    using D = TKELDroppedFiles;
    published.add("NoFilesDropped", &D::NoFilesDropped);
    published.add("CollectBy", &D::CollectBy, &D::SetCollectBy).Default(dFullPath);
    published.add("DroppedItems", &D::DroppedItems, &D::SetDroppedItems);
    published.add("Active", &D::Active, &D::SetActive).Default(false);
    published.event("OnStartDrop", &D::OnStartDrop);
    published.event("OnEndDrop", &D::OnEndDrop);
    published.event("OnDrop", &D::OnDrop).Type("TKELOnDrop");
}

std::string KELDroppedPart(const std::string& name, TKELFileDisplay part) {
    if (part == dFullPath) return name;
    std::string fileName, extension;
    // Runs backwards, so the leftmost dot of the file name wins: "C:\docs\a.tar.gz" gives "gz",
    // then "tar.gz". Stopping at the separator keeps dots in folder names out.
    for (std::size_t i = name.size(); i-- > 0;) {
        const char c = name[i];
        if (c == '.') extension = name.substr(i + 1);
        if (c == '\\' || c == '/') {
            fileName = name.substr(i + 1);
            break;
        }
    }
    return part == dFullName ? fileName : extension;
}

TKELDroppedFiles::TKELDroppedFiles(TComponent* AOwner) : TKELHookComponent(AOwner) {}

void TKELDroppedFiles::SetActive(bool Value) {
    FActive = Value;
    DragAcceptFiles(FHandle, Value);
}

void TKELDroppedFiles::Loaded() {
    inherited::Loaded();
    SetActive(FActive);
}

void TKELDroppedFiles::Hooked(TMessage& Msg) {
    if (Msg.Msg != WM_DROPFILES) {
        inherited::Hooked(Msg);
        return;
    }
    Drop(reinterpret_cast<HDROP>(Msg.WParam));
    Msg.Result = 0;
}

void TKELDroppedFiles::Drop(HDROP drop) {
    // The drop is freed however the handlers leave.
    struct TFinish {
        HDROP Drop;
        ~TFinish() { DragFinish(Drop); }
    } finish{drop};
    if (OnStartDrop) OnStartDrop(this);
    // Cleared only after OnStartDrop, whose handler therefore still sees the previous drop's items
    // and count.
    FDroppedItems.Clear();
    FNoFilesDropped = int(DragQueryFileA(drop, 0xFFFFFFFFu, nullptr, 0));
    std::vector<char> buffer(128);
    for (int i = 0; i < FNoFilesDropped; ++i) {
        const UINT length = DragQueryFileA(drop, UINT(i), nullptr, 0);
        // The length leaves out the closing zero, hence the extra byte: a name of 200 bytes grows
        // the buffer from 128 to 201.
        if (length + 1 > buffer.size()) buffer.resize(length + 1);
        DragQueryFileA(drop, UINT(i), buffer.data(), UINT(buffer.size()));
        const std::string item = KELDroppedPart(std::string(buffer.data(), length), FCollectBy);
        FDroppedItems.Add(item);
        if (OnDrop) OnDrop(this, item);
    }
    if (OnEndDrop) OnEndDrop(this);
}

}  // namespace tamarin
