/*
 * Checks that painter objects owned by a component are written to form files, and read back, as
 * sub-properties of that component. A small box class publishes a frame and a gradient through
 * getter and setter pairs, and its registration lets the reader create it from its class name. One
 * test saves a changed box, compares the text exactly, then loads it and compares both the values
 * and a second writing. The other feeds unknown enumeration names to the reader and expects an
 * error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/core/FormFiles.h"
#include "render/KELFrame.h"
#include "render/KELGradient.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;
using tamarin::testing::TScratchFolder;

namespace {

// A component owning one painter of each kind, as the controls do.
class TPaintedBox : public TComponent {
    TAMARIN_CLASS(TPaintedBox, TComponent)
public:
    explicit TPaintedBox(TComponent* AOwner)
        : TComponent(AOwner), FFrame(std::make_unique<TKELFrame>(this)), FGradient(std::make_unique<TKELGradient>()) {}
    TKELFrame* Frame() const { return FFrame.get(); }
    // The box keeps its own painter for life: the value goes through Assign and the pointer is not
    // replaced.
    void SetFrame(TKELFrame* Value) { FFrame->Assign(Value); }
    TKELGradient* Gradient() const { return FGradient.get(); }
    void SetGradient(TKELGradient* Value) { FGradient->Assign(Value); }

private:
    std::unique_ptr<TKELFrame> FFrame;
    std::unique_ptr<TKELGradient> FGradient;
};

}  // namespace

TAMARIN_REGISTER_CLASS(TPaintedBox) {
    published.add("Frame", &TPaintedBox::Frame, &TPaintedBox::SetFrame);
    published.add("Gradient", &TPaintedBox::Gradient, &TPaintedBox::SetGradient);
}

namespace {

class PainterForms : public ::testing::Test {
protected:
    TScratchFolder scratch;
    // Initialised from scratch, which therefore has to be declared above it.
    const std::filesystem::path& dir = scratch.Path();
};

}  // namespace

TEST_F(PainterForms, PaintersRoundTripAsSubProperties) {
    TPaintedBox box(nullptr);
    box.SetName("Box1");
    box.Frame()->SetFrameStyle(frameLowered);
    box.Frame()->SetShadow(clBtnHighlight);
    box.Frame()->SetFrameWidth(3);
    box.Gradient()->SetFillStyle(Circle);
    box.Gradient()->SetBeginColor(clRed);
    box.Gradient()->ColorsInbetween()->Add("clLime");
    box.Gradient()->ColorsInbetween()->Add("$00FF8000");

    const std::string file = (dir / "box.dfm").string();
    SaveFormFile(file, box);
    // Binary, so that line ends are compared as they lie in the file and not after a text-mode
    // conversion.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Highlight, EndColor and NoOfColors were left at their initial values and so do not appear.
    EXPECT_EQ(text.str(),
              "object Box1: TPaintedBox\n"
              "  Frame.FrameStyle = frameLowered\n"
              "  Frame.Shadow = clBtnHighlight\n"
              "  Frame.FrameWidth = 3\n"
              "  Gradient.FillStyle = Circle\n"
              "  Gradient.BeginColor = clRed\n"
              "  Gradient.ColorsInbetween.Strings = (\n"
              "    'clLime'\n"
              "    '$00FF8000')\n"
              "end\n");

    std::unique_ptr<TComponent> loaded(LoadFormFile(file, nullptr));
    auto* copy = dynamic_cast<TPaintedBox*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Frame()->FrameStyle(), frameLowered);
    EXPECT_EQ(copy->Frame()->Shadow(), clBtnHighlight);
    EXPECT_EQ(copy->Frame()->Highlight(), clBtnHighlight);
    EXPECT_EQ(copy->Frame()->FrameWidth(), 3);
    EXPECT_EQ(copy->Frame()->TotalWidth(), 3);
    EXPECT_EQ(copy->Frame()->Owner(), copy);
    EXPECT_EQ(copy->Gradient()->FillStyle(), Circle);
    EXPECT_EQ(copy->Gradient()->BeginColor(), clRed);
    EXPECT_EQ(copy->Gradient()->EndColor(), clGray);
    EXPECT_EQ(copy->Gradient()->NoOfColors(), 32);
    EXPECT_EQ(copy->Gradient()->ColorsInbetween()->Text(), "clLime\r\n$00FF8000\r\n");
    // Writing the copy again also catches a published value that came back different but is not
    // compared above.
    EXPECT_EQ(WriteComponentText(*copy), text.str());
}

TEST_F(PainterForms, UnknownPainterValuesAreReadErrors) {
    // The lines are well formed and only the names are unknown; reading must throw rather than
    // fall back to a default.
    EXPECT_THROW(ReadComponentText("object Box1: TPaintedBox\n  Frame.FrameStyle = frameWavy\nend\n", nullptr),
                 EReadError);
    EXPECT_THROW(ReadComponentText("object Box1: TPaintedBox\n  Gradient.FillStyle = Oval\nend\n", nullptr),
                 EReadError);
}
