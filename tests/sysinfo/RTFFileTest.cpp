// The help-source writer: the exact bytes of the files it writes, its
// fragment functions, Unicode escapes that unrtf reads back, form files.
#include <filesystem>

#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "system/KELTRTFFile.h"
#include "tests/sysinfo/SysinfoSupport.h"

namespace tamarin {
namespace {

using testing::RunProgram;

// Runs a TKELRTFFile against a scratch folder: a test sets the filename, adds lines to Text(),
// calls Execute and compares the bytes on disk with this header, the lines and a closing brace.
// Control words come from fragment functions, which return strings for the caller to add to the
// text. The comparison is exact, so a changed font line or line ending here fails several tests at
// once. One test also hands its file to unrtf as an independent reader, and the last sends the
// component through a form file.
const std::string kHeader =
    "{\\rtf1\\ansi \\deff0\\deflang1024\r\n"
    "{\\fonttbl\r\n"
    "{\\f0\\fswiss Arial;}\r\n"
    "{\\f1\\fmodern Courier New;}\r\n"
    "{\\f2\\fswiss MS Sans Serif;}\r\n"
    "}\r\n";

class RTFFileTest : public ::testing::Test {
protected:
    testing::TScratchFolder FScratch;
    TKELRTFFile FRtf{nullptr};
};

TEST_F(RTFFileTest, AnEmptyTextWritesTheHeaderFontTableAndClosingBraceAndAppendsRtf) {
    FRtf.SetFilename(FScratch.File("help"));
    EXPECT_TRUE(FRtf.Execute());
    // With no lines the closing brace follows the font table directly, which still leaves a
    // balanced RTF group.
    EXPECT_EQ(ReadFileBytes(FScratch.File("help.rtf")), kHeader + "}\r\n");

    // The extension is always appended, and an existing file is replaced.
    FRtf.SetFilename(FScratch.File("topic.rtf"));
    FRtf.Text()->Add("old");
    FRtf.Execute();
    FRtf.Text()->Clear();
    FRtf.Text()->Add("new");
    FRtf.Execute();
    // A name that already ends in .rtf gets a second extension. "old" is gone, so a second Execute
    // replaces the content instead of adding to it.
    EXPECT_EQ(ReadFileBytes(FScratch.File("topic.rtf.rtf")), kHeader + "new\r\n}\r\n");
    EXPECT_FALSE(std::filesystem::exists(FScratch.File("topic.rtf")));
}

TEST_F(RTFFileTest, WithoutFilenameNothingIsWrittenAndAnUnwritableFileRaises) {
    // An empty filename counts as success: Execute returns true and creates no file.
    EXPECT_TRUE(FRtf.Execute());
    EXPECT_TRUE(std::filesystem::is_empty(FScratch.Path()));
    // The parent folder is missing and Execute does not make it, so creating the file fails.
    FRtf.SetFilename(FScratch.File("no-such-folder/help"));
    EXPECT_THROW(FRtf.Execute(), EFCreateError);
}

TEST_F(RTFFileTest, FragmentFunctionsReturnTheirControlWords) {
    // AddText returns braces unescaped, so markup can travel inside the text. AddBold(true) ends
    // without a space, so a caller must put a delimiter before a following letter or RTF would
    // read it as part of the control word.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {FRtf.AddText("plain {text}"), "plain {text}"},
        {FRtf.AddTab(), "\\tab "},
        {FRtf.AddEnter(), "\\par "},
        {FRtf.NewPage(), "\\par \\page "},
        {FRtf.AddPlain(), "\\plain "},
        {FRtf.AddBold(true), "\\b"},
        {FRtf.AddBold(false), "\\b0"},
        {FRtf.AddKeepNext(true), "\\pard\\keepn"},
        {FRtf.AddKeepNext(false), "\\par\\pard "},
        {FRtf.AddColor(true), "\\par \\tx400\\tx2400\\tx4400\\tx6400\\tx8400"},
        {FRtf.AddColor(false), "\\plain "},
        {FRtf.AddFont(1, 20), "\\f1\\fs20 "},  // Courier New at 10 points
        {FRtf.AddHidden("target"), "{\\v target}"},
        {FRtf.AddUnder("u"), "{\\ul u}"},
        {FRtf.AddDUnder("Title"), "{\\uldb Title}"},
        {FRtf.AddFootnote("#", "TOPIC_ID"),
         "{\\fs16\\up6 #{\\footnote \\pard\\plain \\s245 \\fs20 {\\fs16\\up6 #} TOPIC_ID}}"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST_F(RTFFileTest, CharactersBeyondAsciiAreWrittenAsUnicodeEscapesThatUnrtfShows) {
    FRtf.SetFilename(FScratch.File("intl"));
    FRtf.Text()->Add(FRtf.AddDUnder("Straße") + FRtf.AddHidden("street_topic") + " " + FRtf.AddEnter());
    FRtf.Text()->Add("5 € and \xF0\x9F\x98\x80!" + FRtf.AddEnter());
    FRtf.Text()->Add(std::string("bad \xFF byte"));
    FRtf.Execute();
    const std::string bytes = ReadFileBytes(FScratch.File("intl.rtf"));
    EXPECT_EQ(bytes, kHeader +
                         "{\\uldb Stra{\\u223?}e}{\\v street_topic} \\par \r\n"
                         "5 {\\u8364?} and {\\u-10179?}{\\u-8704?}!\\par \r\n"
                         "bad {\\u-3?} byte\r\n"
                         "}\r\n");
    // The loop variable is unsigned because a signed char would turn high bytes negative and let
    // them pass.
    for (unsigned char c : bytes) ASSERT_LT(c, 0x80);

    const auto run = RunProgram(FScratch, {"unrtf", "--html", FScratch.File("intl.rtf")});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    std::string shown;  // the HTML without its tags
    // tag counts open angle brackets; a '>' outside a tag is kept as text.
    for (std::size_t i = 0, tag = 0; i < run.Output.size(); ++i) {
        if (run.Output[i] == '<') ++tag;
        else if (run.Output[i] == '>' && tag) --tag;
        else if (!tag) shown += run.Output[i];
    }
    // unrtf prints the hidden topic name too, and gives the two surrogates back as separate
    // unsigned references.
    EXPECT_NE(shown.find("Stra&szlig;estreet_topic \n5 &euro; and &#55357;&#56832;!\nbad &#65533; byte"),
              std::string::npos)
        << run.Output;
}

TEST_F(RTFFileTest, FormFilesKeepFilenameAndText) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* rtf = new TKELRTFFile(owner.get());
    rtf->SetName("Help");
    rtf->SetFilename("manual");
    TStringList lines;
    // The backslashes and the second line check that form text carries RTF markup and line breaks
    // unchanged.
    lines.Add("\\b Title\\b0");
    lines.Add("second line");
    rtf->SetTexty(&lines);
    const std::string text = WriteComponentText(*owner);
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELRTFFile*>(back->FindComponent("Help"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->Filename(), "manual");
    EXPECT_EQ(read->Text()->Text(), lines.Text());
    EXPECT_EQ(read->DesignExecute(), "(Execute)");
}

}  // namespace
}  // namespace tamarin
