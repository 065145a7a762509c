/*
 * Turns readings from the system-facts service into display texts and keeps them current. The
 * constructor hooks up the timer and fills the values through SetAll, which also starts the timer.
 * Each tick comes back through CheckInfo, which runs SetAll again and then fires OnNewValues. The
 * lock-key setters read one key again and leave the other values alone.
 */
#include "system/KELTResourceInfo.h"

#include "host/core/DateUtils.h"
#include "host/user/VirtualKeys.h"
#include "routines/KELSystemInformation.h"
#include "routines/KELTimer32.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELResourceInfo) {
    using R = TKELResourceInfo;
    published.add("MemoryPercInUse", &R::MemoryPercInUse, &R::SetText).Stored(false);
    published.add("PhysMemTotal", &R::PhysMemTotal, &R::SetText).Stored(false);
    published.add("PhysMemFree", &R::PhysMemFree, &R::SetText).Stored(false);
    published.add("PageFileUsed", &R::PageFileUsed, &R::SetText).Stored(false);
    published.add("VirtualMemUsed", &R::VirtualMemUsed, &R::SetText).Stored(false);
    published.add("CurrDriveFree", &R::CurrDriveFree, &R::SetText).Stored(false);
    published.add("CurrDriveSize", &R::CurrDriveSize, &R::SetText).Stored(false);
    published.add("NumLock", &R::NumLock, &R::SetNumLock).Stored(false);
    published.add("CapsLock", &R::CapsLock, &R::SetCapsLock).Stored(false);
    published.add("ScrollLock", &R::ScrollLock, &R::SetScrollLock).Stored(false);
    published.add("CurrentTime", &R::CurrentTime, &R::SetText).Stored(false);
    published.add("CurrentDate", &R::CurrentDate, &R::SetText).Stored(false);
    published.event("OnNewValues", &R::OnNewValues);
}

namespace {
// The counts are unsigned, so a plain subtraction would wrap to a huge number if more were
// available than the total: total 100 and available 120 give 0.
std::uint64_t Used(std::uint64_t total, std::uint64_t available) { return total > available ? total - available : 0; }
// A drive that cannot be read shows as "0 MB". The division drops the remainder: 5000000 bytes
// give "4 MB".
std::string DriveText(const std::optional<TDiskSpace>& space, std::uint64_t TDiskSpace::*field) {
    return std::to_string(space ? space.value().*field / 1024000 : 0) + " MB";
}
}  // namespace

TKELResourceInfo::TKELResourceInfo(TComponent* AOwner) : TKELComponent(AOwner), FTimer(new TKELTimer32(this)) {
    // Set before SetAll enables the timer, so that the first tick finds its handler.
    FTimer->OnTimer = [this](TObject* Sender) { CheckInfo(Sender); };
    SetAll();
}

TKELResourceInfo::~TKELResourceInfo() {
    delete FTimer;  // its worker stops before the values it refreshes go
}

void TKELResourceInfo::SetAll() {
    TSystemFacts& facts = SystemFacts();
    FMemory = facts.MemoryStatus();
    FMemoryPercInUse = std::to_string(FMemory.MemoryLoad) + " Percent";
    FPhysMemTotal = KELKilobytesText(FMemory.TotalPhys);
    FPhysMemFree = KELKilobytesText(FMemory.AvailPhys);
    FPageFileUsed = KELMegabytesText(Used(FMemory.TotalPageFile, FMemory.AvailPageFile));
    FVirtualMemUsed = KELKilobytesText(Used(FMemory.TotalVirtual, FMemory.AvailVirtual));
    // One reading serves both texts, so free space and size belong to the same moment.
    const std::optional<TDiskSpace> drive = facts.DiskSpace(0);
    FCurrDriveFree = DriveText(drive, &TDiskSpace::Free);
    FCurrDriveSize = DriveText(drive, &TDiskSpace::Size);
    FNumLock = facts.KeyToggled(VK_NUMLOCK);
    FCapsLock = facts.KeyToggled(VK_CAPITAL);
    FScrollLock = facts.KeyToggled(VK_SCROLL);
    FCurrentTime = TimeToStr(Now());
    FCurrentDate = DateToStr(Date());
    // Part of every refresh: writing a text property also brings back a timer that was stopped or
    // given another interval through Timer().
    FTimer->SetInterval(1000);
    FTimer->SetEnabled(true);
}

// The argument is ignored and the key's real state stored: writing true while Num Lock is off
// leaves NumLock false.
void TKELResourceInfo::SetNumLock(bool) { FNumLock = SystemFacts().KeyToggled(VK_NUMLOCK); }
void TKELResourceInfo::SetCapsLock(bool) { FCapsLock = SystemFacts().KeyToggled(VK_CAPITAL); }
void TKELResourceInfo::SetScrollLock(bool) { FScrollLock = SystemFacts().KeyToggled(VK_SCROLL); }

void TKELResourceInfo::CheckInfo(TObject*) {
    SetAll();
    // A refresh caused by writing a text property goes to SetAll directly and does not fire this
    // event.
    if (OnNewValues) OnNewValues(this);
}

}  // namespace tamarin
