// The data-aware image over a table of picture blobs: PNG and BMP files
// are shown, anything else shows nothing.
#include "host/dbctrls/DBImage.h"
#include "host/gdi/ImageCodecs.h"
#include "host/gdi/Surface.h"
#include "host/user/Input.h"
#include "tests/dbctrls/DBControlsFixture.h"

namespace tamarin::testing {
namespace {

// Encodes a 20 by 16 picture of a single colour, as PNG or as BMP. With every pixel alike, one
// probe inside the picture is enough to tell which record is on show.
TBytes Solid(TColor colour, bool png) {
    TSurface s(20, 16, Rgb(colour));
    const auto bytes = png ? EncodePng(s) : EncodeBmp(s);
    return TBytes(bytes.begin(), bytes.end());
}

class ImageTest : public DBControlsTest {
protected:
    void SetUp() override {
        auto db = CreateSqliteDatabase(FPath);
        db->Execute("CREATE TABLE pictures (ID INTEGER PRIMARY KEY, TITLE VARCHAR(20), PICTURE GRAPHIC)");
        TBytes damaged = Solid(clRed, true);
        damaged.resize(40);  // a PNG signature and a cut header
        // The rows differ in how they fail. "text" is a string value, not a blob, although it
        // starts with the BM of a bitmap file, and "null" is a default TFieldValue.
        const std::pair<const char*, TFieldValue> rows[] = {
            {"png", Solid(clRed, true)},  {"bmp", Solid(clBlue, false)},
            {"junk", TBytes{'G', 'I', 'F', '8', '9', 'a', 1, 2, 3}}, {"damaged", damaged},
            {"text", std::string("BM? not a bitmap")}, {"null", TFieldValue()},
        };
        // SQLite numbers the rows 1 to 6 in this order, and the tests step through them by
        // position and look up ID 6, so a new row belongs at the end.
        for (const auto& [title, picture] : rows)
            db->Execute("INSERT INTO pictures (TITLE, PICTURE) VALUES (?, ?)", {title, picture});
        FPictures = new TTable(FForm);
        FPictures->SetDatabaseName(FPath);
        FPictures->SetTableName("pictures");
        FPictureSource = new TDataSource(FForm);
        FPictureSource->SetDataSet(FPictures);
        FPictures->Open();
    }
    TTable* FPictures = nullptr;
    TDataSource* FPictureSource = nullptr;
};

TEST_F(ImageTest, ShowsPngAndBmpBlobsAndNothingElse) {
    auto* image = Put<TDBImage>("Image1", 10, 10, 60, 50);
    image->SetDataField("PICTURE");
    image->SetDataSource(FPictureSource);
    // Lime behind the control makes sure that a clWindow pixel was painted by the image and is not
    // the form showing through.
    FForm->SetColor(clLime);
    ShowForm();
    struct TCase {
        const char* Title;
        TColor Centre;
        int Width;
    };
    // The order must match the inserted rows. A width of 0 means that no picture was loaded, and
    // the centre then has the window colour.
    const TCase cases[] = {{"png", clRed, 20},       {"bmp", clBlue, 20},      {"junk", clWindow, 0},
                           {"damaged", clWindow, 0}, {"text", clWindow, 0},    {"null", clWindow, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Title);
        // Stops the test if the table and the cases drift apart, before a picture is compared with
        // the wrong row.
        ASSERT_EQ(FPictures->FieldByName("TITLE")->AsString(), c.Title);
        Pump();
        EXPECT_EQ(image->Picture()->Width(), c.Width);
        // Centred in 60 by 50, the 20 by 16 picture covers about x 20 to 39 and y 17 to 32, so
        // (30, 25) lies inside it and (5, 5) outside.
        EXPECT_EQ(Px(image, 30, 25), Rgb(c.Centre)) << "the picture is centred";
        EXPECT_EQ(Px(image, 5, 5), Rgb(clWindow)) << "and leaves the corners";
        FPictures->Next();
    }
    // Stretched, the picture fills the inside of the border.
    FPictures->First();
    image->SetStretch(true);
    Pump();
    // Both probes lie near opposite corners, outside the centred area, so red there needs the
    // stretch.
    EXPECT_EQ(Px(image, 3, 3), Rgb(clRed));
    EXPECT_EQ(Px(image, 56, 46), Rgb(clRed));
    // A field that holds no blob shows nothing.
    image->SetDataField("TITLE");
    Pump();
    // The table is still on the first record, whose picture was just shown, so the empty image
    // comes from the change of field alone.
    EXPECT_EQ(image->Picture()->Width(), 0);
}

TEST_F(ImageTest, PastedAndClearedPicturesAreWrittenToTheField) {
    auto* image = Put<TDBImage>("Image1", 10, 10, 60, 50);
    image->SetDataField("PICTURE");
    image->SetDataSource(FPictureSource);
    ShowForm();
    image->SetFocus();
    FPictures->Next();  // the BMP
    Pump();
    Chord(VK_CONTROL, 'C');
    EXPECT_EQ(FPictures->State(), dsBrowse) << "copying changes nothing";
    // Four steps on from the second row is the sixth. The clipboard keeps the blue picture across
    // the move.
    FPictures->MoveBy(4);  // the NULL picture
    ASSERT_EQ(FPictures->FieldByName("TITLE")->AsString(), "null");
    Chord(VK_CONTROL, 'V');
    EXPECT_EQ(FPictures->State(), dsEdit);
    EXPECT_EQ(Px(image, 30, 25), Rgb(clBlue));
    FPictures->Post();
    // A new connection reads what Post wrote to the file, not what the open table holds.
    const TFieldValue stored = CreateSqliteDatabase(FPath)->Execute("SELECT PICTURE FROM pictures WHERE ID = 6")[0][0];
    ASSERT_TRUE(std::holds_alternative<TBytes>(stored));
    const TBytes& bytes = std::get<TBytes>(stored);
    // The picture was copied from a BMP blob, yet the paste is stored as PNG.
    EXPECT_EQ(DetectImageFormat(bytes), TImageFormat::Png);
    const TDecodedImage decoded = DecodePng(bytes);
    EXPECT_EQ(decoded.Surface.Width, 20);
    // The mask leaves the low 24 bits, so the top byte of the pixel has no say.
    EXPECT_EQ(decoded.Surface.At(10, 8) & 0xFFFFFF, Rgb(clBlue) & 0xFFFFFF);

    // Delete clears the picture; Escape first gives it back.
    Key(VK_DELETE);
    EXPECT_EQ(image->Picture()->Width(), 0);
    Key(VK_ESCAPE);
    EXPECT_EQ(image->Picture()->Width(), 20);
    Key(VK_DELETE);
    FPictures->Post();
    // The cleared picture is stored as NULL, not as an empty blob.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(
        CreateSqliteDatabase(FPath)->Execute("SELECT PICTURE FROM pictures WHERE ID = 6")[0][0]));

    // A read-only image keeps its picture.
    FPictures->First();
    image->SetReadOnly(true);
    Key(VK_DELETE);
    Chord(VK_CONTROL, 'V');
    // The clipboard still holds the blue picture, so a paste that got through would start an edit
    // and turn the red centre blue.
    EXPECT_EQ(FPictures->State(), dsBrowse);
    EXPECT_EQ(Px(image, 30, 25), Rgb(clRed));
}

}  // namespace
}  // namespace tamarin::testing
