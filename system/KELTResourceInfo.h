#pragma once
// TKELResourceInfo: memory load and sizes, free and total space of the
// current drive, the lock keys and the time and date as display texts, read
// from the system-facts service when made and then every second by its own
// thread timer (TKELTimer32), which fires OnNewValues after each refresh.
// All sizes are 64-bit counts. The values are the machine's of the moment:
// writing a text property refreshes them all, writing a lock property reads
// that key again, and form files keep none of them.
#include <string>

#include "foundation/KELClasses.h"
#include "host/system/SystemFacts.h"

namespace tamarin {

class TKELTimer32;

class TKELResourceInfo : public TKELComponent {
    TAMARIN_CLASS(TKELResourceInfo, TKELComponent)
public:
    explicit TKELResourceInfo(TComponent* AOwner);
    ~TKELResourceInfo() override;

    const std::string& MemoryPercInUse() const { return FMemoryPercInUse; }
    const std::string& PhysMemTotal() const { return FPhysMemTotal; }
    const std::string& PhysMemFree() const { return FPhysMemFree; }
    const std::string& PageFileUsed() const { return FPageFileUsed; }
    const std::string& VirtualMemUsed() const { return FVirtualMemUsed; }
    // Bytes integer-divided by 1024000, then " MB".
    const std::string& CurrDriveFree() const { return FCurrDriveFree; }
    const std::string& CurrDriveSize() const { return FCurrDriveSize; }
    bool NumLock() const { return FNumLock; }
    bool CapsLock() const { return FCapsLock; }
    bool ScrollLock() const { return FScrollLock; }
    const std::string& CurrentTime() const { return FCurrentTime; }
    const std::string& CurrentDate() const { return FCurrentDate; }

    void SetText(const std::string&) { SetAll(); }
    void SetNumLock(bool);
    void SetCapsLock(bool);
    void SetScrollLock(bool);

    TKELTimer32* Timer() const { return FTimer; }
    // Refreshes every value and (re)starts the timer at 1000 ms.
    void SetAll();

    TNotifyEvent OnNewValues;

private:
    void CheckInfo(TObject* Sender);

    TKELTimer32* FTimer;
    TMemoryStatus FMemory;
    std::string FMemoryPercInUse, FPhysMemTotal, FPhysMemFree, FPageFileUsed, FVirtualMemUsed, FCurrDriveFree,
        FCurrDriveSize, FCurrentTime, FCurrentDate;
    bool FNumLock = false;
    bool FCapsLock = false;
    bool FScrollLock = false;
};

}  // namespace tamarin
