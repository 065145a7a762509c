// Tones that last and wave files on SDL audio, through the dummy driver so
// that nothing sounds.
#include <gtest/gtest.h>

#include "host/backend/sdl/SdlSound.h"
#include "tests/support/EnvScope.h"

namespace tamarin::testing {
namespace {

TWaveSound ShortWave(int channels) {
    TWaveSound w;
    w.SampleRate = 8000;
    w.Channels = channels;
    w.BitsPerSample = 16;
    w.Samples.assign(std::size_t(80 * channels), 1000);  // 10 ms
    return w;
}

TEST(SdlVoice, TonesAndWavesStartAndStopEachTheirOwn) {
    const TEnvScope driver("SDL_AUDIODRIVER", "dummy");
    TSdlSound sound;
    EXPECT_FALSE(sound.StartTone(TSdlSound::MinToneHz - 1));
    EXPECT_FALSE(sound.StartTone(TSdlSound::MaxToneHz + 1));
    EXPECT_TRUE(sound.StartTone(440));
    sound.StopTone();

    EXPECT_TRUE(sound.PlayWave(ShortWave(2), {true, true}));
    EXPECT_TRUE(sound.WavePlaying());
    sound.StopTone();  // a tone's stop leaves the wave
    EXPECT_TRUE(sound.WavePlaying());
    sound.StopWave();
    EXPECT_FALSE(sound.WavePlaying());

    // A synchronous wave has played when the call returns.
    EXPECT_TRUE(sound.PlayWave(ShortWave(1), {false, false}));
    EXPECT_FALSE(sound.WavePlaying());
    EXPECT_FALSE(sound.PlayWave(TWaveSound{}, {true, false}));
    // Longer than a voice takes: at a low rate it would be resampled into gigabytes.
    TWaveSound endless = ShortWave(1);
    endless.SampleRate = 100;
    endless.Samples.assign(std::size_t(TSdlSound::MaxWaveSeconds) * 100 + 1, 0);
    EXPECT_FALSE(sound.PlayWave(endless, {true, false}));
    EXPECT_FALSE(sound.WavePlaying());
}

TEST(SdlVoice, WithoutADeviceNothingStarts) {
    const TEnvScope driver("SDL_AUDIODRIVER", "no-such-driver");
    TSdlSound sound;
    sound.StopTone();
    EXPECT_FALSE(sound.StartTone(440));
    EXPECT_FALSE(sound.PlayWave(ShortWave(1), {true, false}));
    EXPECT_FALSE(sound.WavePlaying());
}

}  // namespace
}  // namespace tamarin::testing
