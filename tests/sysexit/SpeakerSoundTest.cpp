// The PC speaker: the port writes of a tone, the tone they give on the
// emulated timer chip, and Delay handling messages while the clock moves.
#include <gtest/gtest.h>

#include <utility>

#include "host/user/Timers.h"
#include "system/KELTSpeakerSound.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

using TWrite = std::pair<WORD, BYTE>;

class SpeakerSoundTest : public SystemTest {
protected:
    SpeakerSoundTest() {
        FSpeaker->Speaker().OnWrite = [this](WORD port, BYTE value) { FWrites.emplace_back(port, value); };
    }
    std::vector<TWrite> FWrites;  // before the speaker, which writes as it goes
    std::unique_ptr<TKELSpeakerSound> FSpeaker = std::make_unique<TKELSpeakerSound>(nullptr);
};

TEST_F(SpeakerSoundTest, SoundProgramsChannelTwoAndTheToneSounds) {
    FSpeaker->Sound(440);
    EXPECT_EQ(FWrites, (std::vector<TWrite>{{0x61, 0x03}, {0x43, 0xB6}, {0x42, 0x97}, {0x42, 0x0A}}));
    EXPECT_EQ(FSpeaker->Speaker().Divisor(), 2711u);
    EXPECT_EQ(FSound.ToneHz(), 440);
    // While it sounds, a new frequency only reloads the count.
    FWrites.clear();
    FSpeaker->Sound(1000);
    EXPECT_EQ(FWrites, (std::vector<TWrite>{{0x42, 0xA9}, {0x42, 0x04}}));  // 1193 = 04A9h
    EXPECT_EQ(FSound.ToneHz(), 1000);
    FSpeaker->NoSound();
    EXPECT_EQ(FSpeaker->Speaker().Gate() & 0x03, 0);
    EXPECT_EQ(FSound.Tones(), (std::vector<int>{440, 1000, 0}));
}

TEST_F(SpeakerSoundTest, LowFrequenciesAndADisabledSpeakerDoNothing) {
    FSpeaker->Sound(18);
    FSpeaker->Sound(0);
    FSpeaker->SetSoundEnabled(false);
    FSpeaker->Sound(440);
    EXPECT_TRUE(FWrites.empty());
    EXPECT_TRUE(FSound.Tones().empty());
    FSpeaker->SetSoundEnabled(true);
    FSpeaker->Sound(19);
    EXPECT_EQ(FSpeaker->Speaker().Divisor(), 1193181u / 19);
    EXPECT_EQ(FSound.ToneHz(), 19);
}

TEST_F(SpeakerSoundTest, TheToneLastsUntilTheComponentGoes) {
    // The divisor 1355 gives 880.6 Hz: the tone is the chip's, not the one asked for.
    FSpeaker->Sound(880);
    EXPECT_EQ(FSound.ToneHz(), 881);
    FSpeaker.reset();
    EXPECT_EQ(FSound.ToneHz(), 0);
    EXPECT_EQ(FSound.Tones(), (std::vector<int>{881, 0}));
}

// Each tick moves the clock on 100 ms while g_advance holds, as time
// passing while messages come.
int g_ticks = 0;
bool g_advance = true;
TManualClock* g_clock = nullptr;
void Tick(HWND, UINT, UINT_PTR, DWORD) {
    ++g_ticks;
    if (g_advance) g_clock->Advance(100);
}

TEST_F(SpeakerSoundTest, DelayHandlesMessagesUntilTheTimeHasPassed) {
    g_ticks = 0;
    g_advance = true;
    g_clock = &FClock;
    UINT_PTR timer = SetTimer(nullptr, 0, 100, Tick);
    FClock.Advance(100);
    const std::uint64_t start = FClock.TickCount();
    FSpeaker->Delay(500);
    EXPECT_EQ(FClock.TickCount() - start, 500u);
    EXPECT_EQ(g_ticks, 5);
    KillTimer(nullptr, timer);

    // Switched off, it handles what waits once and returns at once.
    g_advance = false;
    timer = SetTimer(nullptr, 0, 100, Tick);
    FClock.Advance(100);
    const std::uint64_t before = FClock.TickCount();
    FSpeaker->SetDelayEnabled(false);
    FSpeaker->Delay(500);
    EXPECT_EQ(g_ticks, 6);
    EXPECT_EQ(FClock.TickCount(), before);
    KillTimer(nullptr, timer);

    // With nothing that could ever come, it does not hang.
    FSpeaker->SetDelayEnabled(true);
    FSpeaker->Delay(500);
}

TEST_F(SpeakerSoundTest, FormFileKeepsBothSwitches) {
    auto* form = NewForm();
    form->SetName("Form1");
    auto* speaker = new TKELSpeakerSound(form);
    speaker->SetName("Speaker1");
    speaker->SetDelayEnabled(false);
    const std::string text = WriteComponentText(*form);
    EXPECT_NE(text.find("SoundEnabled = True"), std::string::npos) << text;
    EXPECT_NE(text.find("DelayEnabled = False"), std::string::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = static_cast<TKELSpeakerSound*>(read->FindComponent("Speaker1"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->SoundEnabled());
    EXPECT_FALSE(back->DelayEnabled());
}

}  // namespace
}  // namespace tamarin::testing
