/*
 * Checks the sounds from the choice of tones to the playing. BeepTones turns a MessageBox code
 * into a short list of tones, SynthesizeTones turns such a list into samples, and TSdlSound plays
 * through SDL. The first two are tested as plain functions without a device. The playing tests set
 * SDL_AUDIODRIVER before the service is made, to a driver that opens silently or to one that does
 * not exist. The last tests check when MakeDefaultSoundService uses SDL and when it goes to the
 * fallback it was given.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <set>
#include <string>

#include "host/backend/DefaultSound.h"
#include "host/backend/sdl/SdlSound.h"
#include "tests/support/EnvScope.h"

namespace tamarin {
namespace {

// Every test here sets SDL_AUDIODRIVER itself (a TEnvScope), so nothing ever
// sounds.

int TotalMs(const std::vector<TTone>& tones) {
    // Rests count too, as they are tones with a frequency of 0.
    return std::accumulate(tones.begin(), tones.end(), 0, [](int sum, const TTone& t) { return sum + t.DurationMs; });
}

// Counts sign changes between neighbouring samples from from up to, but not including, to. Zero
// counts as positive, so silence adds none.
int ZeroCrossings(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(SdlSound, EachBeepCodeHasItsOwnShortFigure) {
    const std::uint32_t codes[] = {MB_OK, MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK};
    // A set drops duplicates, so its size matches the number of codes only if no two codes share a
    // figure.
    std::set<std::vector<std::pair<int, int>>> figures;
    for (std::uint32_t code : codes) {
        std::vector<TTone> tones = BeepTones(code);
        int ms = TotalMs(tones);
        EXPECT_GE(ms, 100) << code;
        EXPECT_LE(ms, 350) << code;
        std::vector<std::pair<int, int>> figure;
        for (const TTone& t : tones) figure.emplace_back(t.FrequencyHz, t.DurationMs);
        figures.insert(figure);
    }
    EXPECT_EQ(figures.size(), std::size(codes));
    EXPECT_EQ(BeepTones(MB_SIMPLEBEEP).size(), 1u);
    EXPECT_EQ(BeepTones(MB_SIMPLEBEEP)[0].FrequencyHz, BeepTones(MB_OK)[0].FrequencyHz);
    // The icon bits decide; other bits of a MessageBox style do not.
    EXPECT_EQ(BeepTones(MB_ICONQUESTION | 0x4)[1].FrequencyHz, BeepTones(MB_ICONQUESTION)[1].FrequencyHz);
    // The error sound is the low one, the question rises.
    EXPECT_LT(BeepTones(MB_ICONERROR)[0].FrequencyHz, BeepTones(MB_OK)[0].FrequencyHz);
    std::vector<TTone> question = BeepTones(MB_ICONQUESTION);
    EXPECT_LT(question.front().FrequencyHz, question.back().FrequencyHz);
}

TEST(SdlSound, SynthesizedTonesHaveTheirPitchLengthAndSoftEnds) {
    const int rate = 48000;
    // 100 + 50 + 100 ms at 48000 samples a second make 12000 samples: 4800 for a tone and 2400 for
    // the rest.
    std::vector<std::int16_t> s = SynthesizeTones({{440, 100}, {0, 50}, {1000, 100}}, rate);
    ASSERT_EQ(s.size(), std::size_t(rate) * 250 / 1000);
    std::size_t tone1 = std::size_t(rate) / 10, gap = std::size_t(rate) / 20;
    // Two zero crossings a period: 440 Hz for 0.1 s is 88, give or take the soft ends.
    EXPECT_NEAR(ZeroCrossings(s, 0, tone1), 88, 3);
    // 1000 Hz for 0.1 s has 100 periods, so 200 crossings.
    EXPECT_NEAR(ZeroCrossings(s, tone1 + gap, s.size()), 200, 3);
    EXPECT_EQ(s.front(), 0);
    EXPECT_EQ(s[tone1 - 1], 0);
    EXPECT_EQ(s.back(), 0);
    for (std::size_t i = tone1; i < tone1 + gap; ++i) ASSERT_EQ(s[i], 0) << i;
    // Loud enough to hear, far from clipping, and no step at the start.
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 5000);
    EXPECT_LT(peak, 12000);
    // The second sample is still close to zero, as the tone fades in; a jump here would be heard
    // as a click.
    EXPECT_LT(std::abs(int(s[1])), 200);
}

TEST(SdlSound, PlaysThroughTheDummyDriverWithoutPilingUp) {
    // Declared before the sound object, so the variable is set when SDL looks for a driver and is
    // restored after the object is gone.
    const testing::TEnvScope driver("SDL_AUDIODRIVER", "dummy");
    TSdlSound sound;
    ASSERT_TRUE(sound.Available()) << sound.Reason();
    for (std::uint32_t code : {MB_OK, MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONASTERISK, MB_SIMPLEBEEP})
        EXPECT_TRUE(sound.MessageBeep(code)) << code;
    EXPECT_TRUE(sound.Tone(440, 200));
    // A burst of beeps: each call returns, and what waits stays bounded.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(sound.MessageBeep(MB_ICONQUESTION));
    EXPECT_LE(sound.QueuedMs(), TSdlSound::MaxQueuedMs);
    EXPECT_GT(sound.QueuedMs(), 0);
    EXPECT_TRUE(sound.Reason().empty());
}

TEST(SdlSound, RefusesTonesOutOfRange) {
    const testing::TEnvScope driver("SDL_AUDIODRIVER", "dummy");
    TSdlSound sound;
    // Below the lowest pitch, above the highest, no length, and one millisecond too long. A
    // refused tone leaves the queue empty.
    EXPECT_FALSE(sound.Tone(10, 100));
    EXPECT_FALSE(sound.Tone(30000, 100));
    EXPECT_FALSE(sound.Tone(440, 0));
    EXPECT_FALSE(sound.Tone(440, TSdlSound::MaxToneMs + 1));
    EXPECT_EQ(sound.QueuedMs(), 0);
    // The lowest pitch itself is allowed.
    EXPECT_TRUE(sound.Tone(TSdlSound::MinToneHz, 1));
}

TEST(SdlSound, WithoutAudioDeviceIsQuietAndSaysWhy) {
    const testing::TEnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
    TSdlSound sound;
    // Asked to play before Available is called, so the calls must cope with a missing device on
    // their own.
    EXPECT_FALSE(sound.MessageBeep(MB_OK));
    EXPECT_FALSE(sound.Tone(440, 100));
    EXPECT_FALSE(sound.Available());
    EXPECT_EQ(sound.QueuedMs(), 0);
    EXPECT_EQ(sound.Reason().rfind("no audio", 0), 0u) << sound.Reason();
}

TEST(DefaultSound, FallsBackWhenSdlAudioCannotOpen) {
    const testing::TEnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
    auto recorder = std::make_unique<TSoundRecorder>();
    // Taken before the move, since the unique_ptr is null afterwards.
    TSoundRecorder& heard = *recorder;
    std::unique_ptr<TSoundService> service = MakeDefaultSoundService(std::move(recorder));
    EXPECT_TRUE(service->MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_TRUE(service->MessageBeep(MB_OK));
    EXPECT_EQ(heard.Beeps(), (std::vector<std::uint32_t>{MB_ICONEXCLAMATION, MB_OK}));
    // Without SDL audio and without a fallback the answer is false, and there is still a service
    // to call.
    EXPECT_FALSE(MakeDefaultSoundService(nullptr)->MessageBeep(MB_OK));
}

TEST(DefaultSound, UsesSdlAudioWhenItOpens) {
    const testing::TEnvScope driver("SDL_AUDIODRIVER", "dummy");
    auto recorder = std::make_unique<TSoundRecorder>();
    TSoundRecorder& heard = *recorder;
    std::unique_ptr<TSoundService> service = MakeDefaultSoundService(std::move(recorder));
    EXPECT_TRUE(service->MessageBeep(MB_ICONHAND));
    // An empty recorder shows that SDL took the beep and the fallback was not asked as well.
    EXPECT_TRUE(heard.Beeps().empty());
}

}  // namespace
}  // namespace tamarin
