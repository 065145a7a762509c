/*
 * Tests how a path is shortened to a given width, first as a plain function with one unit per
 * character, then in the label that shows it. The label tests use a fixed-pitch font and a width
 * that is a multiple of one letter, so the character counts of the first test carry over to
 * pixels. Changes of file name, separator, width or font are followed by a look at the caption,
 * which must already be up to date. Painting and the form file are checked last.
 */
#include <gtest/gtest.h>

#include "files/KELTFileLabel.h"
#include "host/core/FormFiles.h"
#include "host/vcl/ControlText.h"
#include "tests/support/FormFixture.h"

namespace tamarin {
namespace {

using namespace testing;

// Every character one unit wide: the rules of the shortening in plain counts.
TEST(KELShortenPath, KeepsTheDriveDotsTheLastFoldersThatFitAndTheFileName) {
    struct Case {
        const char* Path;
        int Width;
        const char* Shown;
    };
    // The full path has 45 characters, so it stays at 45 and is cut at 44. With two folders kept
    // it takes 35, with one 22, with none 15. The 22 characters are still shown at a width of
    // exactly 22, but the drive with the dots and the name (15) is given up at 15, and the dots
    // with the name (12) at 12.
    const Case cases[] = {
        {"C:\\Program Files\\Common Files\\System\\file.txt", 100, "C:\\Program Files\\Common Files\\System\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 45, "C:\\Program Files\\Common Files\\System\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 44, "C:\\...\\Common Files\\System\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 30, "C:\\...\\System\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 22, "C:\\...\\System\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 21, "C:\\...\\file.txt"},
        // Too narrow for the drive: the dots and the name; for the dots: the name alone.
        {"C:\\Program Files\\Common Files\\System\\file.txt", 15, "...\\file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 12, "file.txt"},
        {"C:\\Program Files\\Common Files\\System\\file.txt", 3, "file.txt"},
        // Without a drive the first piece never shows once shortened.
        {"\\\\server\\share\\folder\\file.txt", 25, "...\\share\\folder\\file.txt"},
        {"\\\\server\\share\\folder\\file.txt", 20, "...\\folder\\file.txt"},
        {"Projects\\Tamarin\\Forms\\main.tfm", 30, "...\\Tamarin\\Forms\\main.tfm"},
        {"Projects\\Tamarin\\Forms\\main.tfm", 25, "...\\Forms\\main.tfm"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        TStringList pieces;
        const std::string path = c.Path;
        std::size_t start = 0;
        // Empty pieces are kept: a path that starts with two backslashes yields two of them, and
        // an empty path yields one, so pieces[0] exists below.
        for (;;) {
            const std::size_t p = path.find('\\', start);
            pieces.Add(path.substr(start, p == std::string::npos ? std::string::npos : p - start));
            if (p == std::string::npos) break;
            start = p + 1;
        }
        // The length is tested first because back() must not be called on an empty string, which
        // the first piece is for a server path.
        const bool drive = pieces[0].size() >= 2 && pieces[0].back() == ':';
        auto width = [](const std::string& s) { return int(s.size()); };
        EXPECT_EQ(KELShortenPath(path, pieces, drive, '\\', c.Width, width), c.Shown) << c.Path << " in " << c.Width;
    }
}

class FileLabelTest : public FormTest {
protected:
    FileLabelTest() : FormTest(500, 100) {}

    // Makes a label that holds exactly the given number of letters. Call it before using
    // FCharWidth, which is 0 until then.
    TKELFileLabel* MonoLabel(int chars) {
        auto* label = Put<TKELFileLabel>("FileLabel1", 10, 10, 0, 24);
        label->Font()->SetName("Liberation Mono");
        label->Font()->SetSize(10);
        // Measured after the name and size are set, since the letter width depends on both. One
        // letter is enough because the font has a fixed pitch.
        FCharWidth = MeasureText(label->Font(), "M").cx;
        label->SetWidth(chars * FCharWidth);
        return label;
    }
    int FCharWidth = 0;
};

TEST_F(FileLabelTest, ANewLabelIsBoldWithoutFrameAndShortensToItsWidthInItsFont) {
    TKELFileLabel* label = MonoLabel(30);
    EXPECT_TRUE(label->Font()->Style().Contains(fsBold));
    EXPECT_EQ(label->Frame()->TotalWidth(), 0);
    EXPECT_FALSE(label->AutoSize());
    label->SetFilename("C:\\Program Files\\Common Files\\System\\file.txt");
    // 22 letters in a width for 30; keeping "Common Files" as well would take 35.
    EXPECT_EQ(label->Caption(), "C:\\...\\System\\file.txt");
    // Resizing recomputes at once.
    label->SetWidth(45 * FCharWidth);
    EXPECT_EQ(label->Caption(), "C:\\Program Files\\Common Files\\System\\file.txt");
    label->SetWidth(12 * FCharWidth);
    EXPECT_EQ(label->Caption(), "file.txt");
}

TEST_F(FileLabelTest, ASlashSeparatorResplitsAPathWrittenWithSlashes) {
    TKELFileLabel* label = MonoLabel(24);
    label->SetFilename("/home/user/projects/tamarin/forms/main.tfm");
    // Split at "\" the path is one piece, too wide even for the dots.
    EXPECT_EQ(label->Caption(), "/home/user/projects/tamarin/forms/main.tfm");
    label->SetSeparator('/');
    // Split at slashes, the folder "forms" and the name take 18 letters of the 24; with "tamarin"
    // it would be 26. The path starts with a slash, so its first piece is empty and does not count
    // as a drive.
    EXPECT_EQ(label->Caption(), ".../forms/main.tfm");
}

TEST_F(FileLabelTest, TheShortenedPathIsWhatThePaintedLettersShow) {
    TKELFileLabel* label = MonoLabel(20);
    label->SetColor(clWhite);
    // An opaque label paints its own white background, which the last check of this test reads.
    label->SetTransparent(false);
    label->Font()->SetColor(clBlack);
    label->SetFilename("C:\\Program Files\\Common Files\\System\\file.txt");
    ShowForm();
    // The letters end where the shortened caption ends, not at the label's edge.
    std::optional<TRect> ink = Ink(label, clBlack);
    ASSERT_TRUE(ink);
    // At 20 letters the caption is "C:\...\file.txt", 15 letters long, which leaves about five
    // letter widths of background between the text and the right edge.
    const int shown = MeasureText(label->Font(), label->Caption()).cx;
    EXPECT_LE(ink->Right, shown + 1);
    // The ink must end within the last letter's cell: not past the measured text by more than a
    // pixel, and not a whole letter short of it.
    EXPECT_GT(ink->Right, shown - FCharWidth);
    EXPECT_EQ(Px(label, label->Width() - 2, 2), TColor(clWhite) & 0xFFFFFF);
}

TEST_F(FileLabelTest, FormFileRoundTripKeepsThePathNotTheCaption) {
    TKELFileLabel* label = MonoLabel(20);
    label->SetSeparator('/');
    label->SetFilename("/usr/share/doc/tamarin/readme.txt");
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("Filename = '/usr/share/doc/tamarin/readme.txt'"), std::string::npos) << text;
    EXPECT_NE(text.find("Separator = '/'"), std::string::npos) << text;
    // The caption follows from path, separator, width and font, so it is left out of the text and
    // worked out again after reading.
    EXPECT_EQ(text.find("Caption"), std::string::npos) << text;
    // Frees the form's name for the copy that is read under the same application.
    FForm->SetName("Original");
    std::unique_ptr<TComponent> read(ReadComponentText(text, FApp.get()));
    auto* copy = dynamic_cast<TKELFileLabel*>(read->FindComponent("FileLabel1"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Caption(), ".../readme.txt") << "shortened in the font read from the file";
    EXPECT_EQ(copy->Caption(), label->Caption());
    EXPECT_EQ(WriteComponentText(*read), text);
    // A new font alone shortens anew.
    copy->Font()->SetSize(6);
    // The longer form ".../tamarin/readme.txt" needs 22 letters and the label had room for 20 at
    // size 10. At size 6 the same width holds more, so the caption has to grow.
    EXPECT_NE(copy->Caption(), ".../readme.txt");
}

}  // namespace
}  // namespace tamarin
