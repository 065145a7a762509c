// Wave files decoded in process, files that lie about their sizes, and the
// play flags the wave player and sndPlaySoundA hand to the sound service.
#include <gtest/gtest.h>

#include <fstream>

#include "host/system/PlaySound.h"
#include "host/system/WaveFile.h"
#include "system/KELTWavePlayer.h"
#include "tests/support/ScratchFolder.h"
#include "tests/sysexit/SystemFixture.h"

namespace tamarin::testing {
namespace {

using TBytes = std::vector<std::uint8_t>;

// Low byte first, as RIFF fields are stored: 44100 (AC44h) becomes 44 AC. Bits above the low 16
// are dropped without a check, and Put32 relies on the caller having split its value.
void Put16(TBytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// Two little-endian halves, low half first, so 7FFFFFF0h is written as F0 FF FF 7F.
void Put32(TBytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies four characters and no terminator, so the id must be at least four long; "fmt " therefore
// carries its trailing space.
void PutId(TBytes& b, const char* id) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(id[i]));
}
// The claimed size is written as given and is not compared with the payload, which is how a test
// builds a chunk that lies. The pad byte follows the real size instead: a 5-byte payload takes 8 +
// 5 + 1 = 14 bytes while its size field says 5.
void PutChunk(TBytes& b, const char* id, const TBytes& payload, std::uint32_t claimed) {
    PutId(b, id);
    Put32(b, claimed);
    b.insert(b.end(), payload.begin(), payload.end());
    if (payload.size() % 2) b.push_back(0);
}

// The tests fill this by position, as in {1, 2, 44100, 16, data, claimed, true}, so the order of
// the members is part of its use. Trailing members may be left out and keep their defaults.
struct TWaveSpec {
    std::uint16_t Tag = 1;
    std::uint16_t Channels = 1;
    std::uint32_t Rate = 8000;
    std::uint16_t Bits = 16;
    TBytes Data;
    std::uint32_t ClaimedData = 0xFFFFFFFF;  // the data chunk's size field; all: its real size
    bool DataFirst = false;
};

// The byte rate and the block size are derived from the other fields: 44100 Hz, 2 channels and 16
// bits give 176400 and 4. Bits / 8 is integer division, so the 12-bit case gets a block size of 1
// and the 4-bit case one of 0; both are meant to be refused. The payload is 16 bytes, the size
// MakeWave claims for it.
TBytes FmtPayload(const TWaveSpec& s) {
    TBytes f;
    Put16(f, s.Tag);
    Put16(f, s.Channels);
    Put32(f, s.Rate);
    Put32(f, s.Rate * s.Channels * (s.Bits / 8));
    Put16(f, std::uint16_t(s.Channels * (s.Bits / 8)));
    Put16(f, s.Bits);
    return f;
}

// Builds the body first because the RIFF size in front of it must be known. The LIST chunk sits
// among the others in each wave made here, so a decoder that does not skip unknown chunks and
// their padding fails all the decoding tests.
TBytes MakeWave(const TWaveSpec& s) {
    TBytes body;
    PutId(body, "WAVE");
    // FFFFFFFFh stands for the real size and so cannot itself be claimed; the test of a huge claim
    // uses FFFFFFF0h.
    const std::uint32_t claimed = s.ClaimedData == 0xFFFFFFFF ? std::uint32_t(s.Data.size()) : s.ClaimedData;
    if (s.DataFirst) PutChunk(body, "data", s.Data, claimed);
    PutChunk(body, "LIST", {'I', 'N', 'F', 'O', 'x'}, 5);  // odd, padded: skipped
    PutChunk(body, "fmt ", FmtPayload(s), 16);
    if (!s.DataFirst) PutChunk(body, "data", s.Data, claimed);
    TBytes file;
    PutId(file, "RIFF");
    // The RIFF size is true even when the data chunk lies, so a refusal comes from the chunk and
    // not from the outer header. It counts the "WAVE" id: a file with nothing else has size 4.
    Put32(file, std::uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Returns an empty string on success and otherwise the reason for the refusal, so the tests
// compare with "" or search the text.
std::string Decode(const TBytes& bytes, TWaveSound& sound) { return DecodeWave(bytes, sound); }

TEST(WaveFile, DecodesPcmOfEachSampleSize) {
    // The same sound is used for all three decodes, so a decode must replace the samples of the
    // one before rather than add to them.
    TWaveSound sound;
    // 16-bit stereo: two frames.
    ASSERT_EQ(Decode(MakeWave({1, 2, 44100, 16, {0x00, 0x80, 0xFF, 0x7F, 0x01, 0x00, 0xFF, 0xFF}}), sound), "");
    EXPECT_EQ(sound.SampleRate, 44100);
    EXPECT_EQ(sound.Channels, 2);
    EXPECT_EQ(sound.Frames(), 2u);
    // Each pair of bytes is a little-endian signed sample: 00 80 is 8000h, or -32768, and FF 7F is
    // 32767. The four samples make two frames of two channels.
    EXPECT_EQ(sound.Samples, (std::vector<std::int16_t>{-32768, 32767, 1, -1}));
    // 8-bit samples are unsigned around 128.
    ASSERT_EQ(Decode(MakeWave({1, 1, 8000, 8, {0, 128, 255}}), sound), "");
    // A sample becomes (value - 128) * 256, so 255 gives 127 * 256 = 32512 and not 32767.
    EXPECT_EQ(sound.Samples, (std::vector<std::int16_t>{-32768, 0, 32512}));
    // The width of the source is kept, although Samples holds 16-bit values whatever the file had.
    EXPECT_EQ(sound.BitsPerSample, 8);
    // 24-bit: the two high bytes; a partial last frame is dropped.
    ASSERT_EQ(Decode(MakeWave({1, 1, 8000, 24, {0x11, 0x34, 0x12, 0x22, 0xCC, 0xED, 0x01}}), sound), "");
    // Bytes 11 34 12 give 1234h once the low byte 11 is dropped, and 22 CC ED give EDCCh, which is
    // negative. The seventh byte starts a frame that has no end.
    EXPECT_EQ(sound.Samples, (std::vector<std::int16_t>{0x1234, std::int16_t(0xEDCC)}));
}

TEST(WaveFile, RefusesWhatDoesNotAddUp) {
    struct TCase {
        const char* what;
        TBytes bytes;
        const char* reason;
    };
    TBytes whole = MakeWave({1, 1, 8000, 16, TBytes(64, 0)});
    // The data chunk still claims 64 bytes but has 54 left. The RIFF size is now too large as
    // well.
    TBytes truncated(whole.begin(), whole.end() - 10);
    TBytes riffOnly = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    // The reasons are fragments looked for in the message, so its wording may change around them.
    // A claim of FFFFFFF0h would wrap round if added to a 32-bit offset and could then seem to
    // fit. The case with data before fmt has to spell out FFFFFFFFh to reach the DataFirst member
    // behind it.
    const std::vector<TCase> cases = {
        {"truncated", truncated, "past the end"},
        {"lying data size", MakeWave({1, 1, 8000, 16, TBytes(64, 0), 0x7FFFFFF0}), "past the end"},
        {"lying size at the top", MakeWave({1, 1, 8000, 16, TBytes(64, 0), 0xFFFFFFF0}), "past the end"},
        {"not PCM", MakeWave({3, 1, 8000, 32, TBytes(64, 0)}), "not PCM"},
        {"compressed", MakeWave({2, 1, 8000, 4, TBytes(64, 0)}), "not PCM"},
        {"odd sample size", MakeWave({1, 1, 8000, 12, TBytes(64, 0)}), "sample size"},
        {"no channels", MakeWave({1, 0, 8000, 16, TBytes(64, 0)}), "channel"},
        {"no rate", MakeWave({1, 1, 0, 16, TBytes(64, 0)}), "sample rate"},
        {"rate too low", MakeWave({1, 1, 99, 16, TBytes(64, 0)}), "sample rate"},
        {"data before fmt", MakeWave({1, 1, 8000, 16, TBytes(64, 0), 0xFFFFFFFF, true}), "before the fmt"},
        {"no chunks", riffOnly, "no fmt"},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF"},
        {"empty", {}, "not a RIFF"},
    };
    for (const TCase& c : cases) {
        TWaveSound sound;
        // A value no case contains, so that the 0 expected below shows that a refused decode
        // clears the sound it was given.
        sound.Channels = 9;
        const std::string reason = Decode(c.bytes, sound);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
        EXPECT_TRUE(sound.Samples.empty()) << c.what;
        EXPECT_EQ(sound.Channels, 0) << c.what;
    }
}

class WavePlayerTest : public SystemTest {
protected:
    std::string Write(const std::string& name, const TBytes& bytes) {
        const std::string path = FFolder.File(name);
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before its path is handed out.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
    // Must stay ahead of FGood and FBad: members are made in the order of declaration, and their
    // initialisers write into this folder.
    TScratchFolder FFolder;
    std::string FGood = Write("good.wav", MakeWave({1, 2, 22050, 16, TBytes(400, 0)}));
    // Claims 1000 data bytes and holds 8, so it is a file that can be opened but not decoded.
    std::string FBad = Write("bad.wav", MakeWave({1, 1, 8000, 16, TBytes(8, 0), 1000}));
    TKELWavePlayer FPlayer{nullptr};
};

TEST_F(WavePlayerTest, PlaysTheFileSynchronouslyOrNotAsAsked) {
    FPlayer.SetFilename(FGood);
    EXPECT_TRUE(FPlayer.Execute());
    FPlayer.SetAsynchronously(true);
    EXPECT_TRUE(FPlayer.Execute());
    // Play takes its own file and mode. The property is still set to asynchronous here, and the
    // third wave is nevertheless synchronous.
    FPlayer.Play(FGood, false);
    const std::vector<TRecordedWave> waves = FSound.Waves();
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_EQ(waves[0].SampleRate, 22050);
    EXPECT_EQ(waves[0].Channels, 2);
    // 400 data bytes at 2 channels of 2 bytes make 100 frames.
    EXPECT_EQ(waves[0].Frames, 100u);
    EXPECT_FALSE(waves[0].Async);
    EXPECT_TRUE(waves[1].Async);
    EXPECT_FALSE(waves[2].Async);
    for (const TRecordedWave& w : waves) EXPECT_FALSE(w.Loop);
}

TEST_F(WavePlayerTest, AFileThatCannotPlayStaysSilent) {
    // Three ways to fail: a size that lies, no such file, and a folder in place of a file. Execute
    // returns true for all of them, so its result does not tell whether anything was played.
    for (const std::string& name : {FBad, FFolder.File("missing.wav"), FFolder.Path().string()}) {
        FPlayer.SetFilename(name);
        EXPECT_TRUE(FPlayer.Execute()) << name;
    }
    EXPECT_TRUE(FSound.Waves().empty());
    EXPECT_TRUE(FSound.Beeps().empty());
}

TEST_F(WavePlayerTest, PlaySoundFlags) {
    // Without SND_NODEFAULT a file that cannot play gives the default sound.
    EXPECT_FALSE(sndPlaySoundA(FBad.c_str(), SND_SYNC));
    // The one beep of this test. The count at the end is still 1, so the later refusals add none,
    // including the NOSTOP one that is made without SND_NODEFAULT.
    EXPECT_EQ(FSound.Beeps(), std::vector<std::uint32_t>{MB_OK});
    // A loop must be asynchronous, else it would never return.
    EXPECT_FALSE(sndPlaySoundA(FGood.c_str(), SND_LOOP | SND_NODEFAULT));
    EXPECT_TRUE(FSound.Waves().empty());
    // A memory image has no length to check.
    EXPECT_FALSE(sndPlaySoundA(FGood.c_str(), SND_MEMORY | SND_NODEFAULT));
    // This loop is still playing for the calls below; the NOSTOP refusal depends on it.
    EXPECT_TRUE(sndPlaySoundA(FGood.c_str(), SND_ASYNC | SND_LOOP));
    ASSERT_EQ(FSound.Waves().size(), 1u);
    EXPECT_TRUE(FSound.Waves()[0].Loop);
    EXPECT_TRUE(FSound.Waves()[0].Async);
    // NOSTOP leaves the playing loop alone; a null name stops it.
    EXPECT_FALSE(sndPlaySoundA(FGood.c_str(), SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(FSound.Waves().size(), 1u);
    EXPECT_TRUE(sndPlaySoundA(nullptr, 0));
    EXPECT_EQ(FSound.WaveStops(), 1);
    // The same call that was refused above succeeds now that the loop has been stopped, so NOSTOP
    // refuses because of a playing sound and not because of the file.
    EXPECT_TRUE(sndPlaySoundA(FGood.c_str(), SND_ASYNC | SND_NOSTOP));
    EXPECT_EQ(FSound.Waves().size(), 2u);
    EXPECT_EQ(FSound.Beeps().size(), 1u);
}

TEST_F(WavePlayerTest, FormFileKeepsFileAndMode) {
    auto* form = NewForm();
    form->SetName("Form1");
    auto* player = new TKELWavePlayer(form);
    player->SetName("Wave1");
    player->SetFilename("chimes.wav");
    player->SetAsynchronously(true);
    const std::string text = WriteComponentText(*form);
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = static_cast<TKELWavePlayer*>(read->FindComponent("Wave1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Filename(), "chimes.wav");
    EXPECT_TRUE(back->Asynchronously());
    // Writing what was read must give the same text, which also covers properties not checked by
    // name above.
    EXPECT_EQ(WriteComponentText(*read), text);
    // Neither setting the file name nor loading the form may start a sound; playing waits for
    // Execute or Play.
    EXPECT_TRUE(FSound.Waves().empty());
}

}  // namespace
}  // namespace tamarin::testing
