#pragma once
// TKELDroppedFiles: collects the names of files another program drops on its
// form (the form's WM_DROPFILES, seen through the hook) while Active.
#include <functional>
#include <string>

#include "foundation/KELHookComponent.h"
#include "host/core/Strings.h"
#include "host/user/DropFiles.h"

namespace tamarin {

TAMARIN_ENUM(TKELFileDisplay, dFullPath, dFullName, dExtension)

using TKELOnDrop = std::function<void(TObject* Sender, const std::string& DroppedItem)>;

// The part of a dropped name that CollectBy names. The file name is what
// follows the last '\' or '/'; its extension everything after its first dot.
std::string KELDroppedPart(const std::string& name, TKELFileDisplay part);

class TKELDroppedFiles : public TKELHookComponent {
    TAMARIN_CLASS(TKELDroppedFiles, TKELHookComponent)
public:
    explicit TKELDroppedFiles(TComponent* AOwner);

    int NoFilesDropped() const { return FNoFilesDropped; }
    TKELFileDisplay CollectBy() const { return FCollectBy; }
    void SetCollectBy(TKELFileDisplay Value) { FCollectBy = Value; }
    TStrings* DroppedItems() const { return const_cast<TStringList*>(&FDroppedItems); }
    void SetDroppedItems(TStrings* Value) { FDroppedItems.Assign(Value); }
    bool Active() const { return FActive; }
    void SetActive(bool Value);

    void Loaded() override;
    void Hooked(TMessage& Msg) override;

    TNotifyEvent OnStartDrop;
    TNotifyEvent OnEndDrop;
    TKELOnDrop OnDrop;

private:
    void Drop(HDROP drop);

    int FNoFilesDropped = 0;
    TKELFileDisplay FCollectBy = dFullPath;
    TStringList FDroppedItems;
    bool FActive = false;
};

}  // namespace tamarin
