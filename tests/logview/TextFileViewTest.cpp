// The text file viewer driven as a user drives it: its menus as the flags
// say, opening and saving through the file dialogs, word wrap, font and
// background, a merged menu, and the component in a form file.
#include <gtest/gtest.h>

#include "files/KELTTextFileView.h"
#include "host/core/AtomicFile.h"
#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"
#include "tests/logview/ViewFixture.h"

namespace tamarin::testing {
namespace {

using V = TKELTextFileView;

// Each test configures FView and then hands Run a script, which acts on the open window and must
// end it, by d.Close() or the Exit command, before Execute can return. The script copies what it
// finds into captured locals that are compared after the run, because ViewForm(), and with it
// Editor(), has no form to offer once the run is over. Menus are compared as the flattened text
// from MenuBar, events through the entries Note leaves in FLog, and file dialogs through
// FProposed. An answer for a dialog has to be registered before the menu command that opens it.
class TextFileViewTest : public ViewTest {
protected:
    TextFileViewTest() {
        FView.SetEditorCaption("Notes");
        FView.OnExit = Note("Exit");
        FView.OnOpenFile = Note("Opened");
        FView.OnSaveFile = Note("Saved");
    }
    bool Run(std::function<void(THeadlessDialog&)> script) {
        // The script is tied to the caption the viewer has now, so a test that changes
        // EditorCaption must do so before calling Run. It is registered first because Execute does
        // not come back until the window is closed.
        FBackend.OnDialog(FView.EditorCaption(), std::move(script));
        return FView.Execute();
    }
    // The menu bar of one run.
    Strings BarOfARun() {
        Strings bar;
        Run([&](THeadlessDialog& d) {
            bar = MenuBar(d.Form());
            d.Close();
        });
        return bar;
    }
    TRichEdit* Editor() const { return FView.ViewForm()->RichEdit1; }

    // FOwned has to stay declared before FView: members are initialised in declaration order, and
    // FView is bound to the object FOwned holds.
    std::unique_ptr<V> FOwned = std::make_unique<V>(nullptr);
    V& FView = *FOwned;
};

TEST_F(TextFileViewTest, TheMenuFlagsDecideWhatTheMenusShow) {
    // A "-" stands for a divider, which MenuBar makes out of an item with no text, and the
    // ampersands belong to the captions. These two strings are the full menus, with every flag
    // still at its default.
    const std::string file = "&File: &New|&Open..|&Save...|-|&Print...|-|E&xit";
    const std::string options = "&Options: &Word Wrap|-|&Fonts...|Background...";
    EXPECT_EQ(BarOfARun(), (Strings{file, options}));
    struct TCase {
        V::TMenuFlag flag;
        Strings bar;
    };
    for (const TCase& c : {
             // Hiding Print takes away the item alone, so the dividers on both sides of it end up
             // next to each other as "-|-". Dividers go just with their own flag, and mfFile or
             // mfOptions removes a whole top-level entry.
             TCase{V::mfPrint, {"&File: &New|&Open..|&Save...|-|-|E&xit", options}},
             TCase{V::mfDividers,
                   {"&File: &New|&Open..|&Save...|&Print...|E&xit", "&Options: &Word Wrap|&Fonts...|Background..."}},
             TCase{V::mfOptions, {file}},
             TCase{V::mfFile, {options}},
             TCase{V::mfNew, {"&File: &Open..|&Save...|-|&Print...|-|E&xit", options}},
             TCase{V::mfBackground, {file, "&Options: &Word Wrap|-|&Fonts..."}},
         }) {
        FView.SetMenuFlag(c.flag, false);
        EXPECT_EQ(BarOfARun(), c.bar) << c.flag;
        // Switched back on so that the next case again differs from the full menus by one flag.
        FView.SetMenuFlag(c.flag, true);
    }
}

TEST_F(TextFileViewTest, AFlagSetWhileTheViewerIsShownActsAtOnce) {
    // OnExecute hides Options before the script reads the bar, so the first back() below finds the
    // File menu, then the sole entry. After the script turns mfOptions on again, back() is Options
    // and front() is File.
    FView.OnExecute = [this](TObject*) { FView.SetFlag<V::mfOptions>(false); };
    Strings bars;
    Run([&](THeadlessDialog& d) {
        bars.push_back(MenuBar(d.Form()).back());
        FView.SetFlag<V::mfExit>(false);
        FView.SetFlag<V::mfOptions>(true);
        bars.push_back(MenuBar(d.Form()).front());
        bars.push_back(MenuBar(d.Form()).back());
        d.Close();
    });
    EXPECT_EQ(bars, (Strings{"&File: &New|&Open..|&Save...|-|&Print...|-|E&xit", "&File: &New|&Open..|&Save...|-|&Print...|-",
                             "&Options: &Word Wrap|-|&Fonts...|Background..."}));
    EXPECT_FALSE(FView.Flag<V::mfExit>());
}

TEST_F(TextFileViewTest, OpenNewSaveAndExitFromTheFileMenu) {
    const std::string source = FFolder.File("Readme.txt"), copy = FFolder.File("Copy.txt");
    // The source mixes LF and CR LF and has no break at its end. The saved copy is expected to
    // have CR LF after each line, the last one included, and to keep the tabs.
    WriteFileAtomic(source, "alpha\nbeta\r\n\tgamma");
    Strings seen;
    EXPECT_TRUE(Run([&](THeadlessDialog& d) {
        // The answer comes before the command because Choose pumps messages, and the dialog opens
        // and is answered inside that call.
        AnswerFileDialog("Open", source);
        Choose(d, "&File", "&Open..");
        seen = Editor()->Lines()->ToVector();
        seen.push_back(d.Caption());
        // Typing an empty string adds no text; it directs the keys that follow, which name no
        // control themselves, to the editor.
        d.TypeInto("RichEdit1", "");
        d.Keys("Ctrl+End");
        d.Type("\tdelta");
        AnswerFileDialog("Save", copy);
        Choose(d, "&File", "&Save...");
        seen.push_back(d.Caption());
        // A cancelled dialog still adds its proposed name to FProposed, but no second "Opened"
        // entry may appear in FLog.
        CancelFileDialog("Open");
        Choose(d, "&File", "&Open..");
        Choose(d, "&File", "&New");
        seen.push_back(std::to_string(Editor()->Lines()->Count()) + " '" + d.Caption() + "'");
        Choose(d, "&File", "E&xit");
    }));
    EXPECT_EQ(seen, (Strings{"alpha", "beta", "\tgamma", AnsiUpperCase(source), AnsiUpperCase(copy), "0 ''"}));
    EXPECT_EQ(ReadFileBytes(copy), "alpha\r\nbeta\r\n\tgamma\tdelta\r\n");
    // Open starts empty, Save proposes the opened file, Open then what it opened last.
    EXPECT_EQ(FProposed, (Strings{"", "Readme.txt", "Readme.txt"}));
    // The entries show the Sender's caption when the event fires: the opened or saved path,
    // already in place, but in its original case rather than the capitals seen in the window.
    // "Exit " ends in a space because Note adds one before a form's caption, and New has just
    // emptied that caption.
    EXPECT_EQ(FLog, (Strings{"Opened " + source, "Saved " + copy, "Exit "}));
    EXPECT_EQ(FView.ViewForm(), nullptr);
}

TEST_F(TextFileViewTest, WordWrapFontAndBackgroundFromTheOptionsMenu) {
    struct TSeen {
        bool checked, wrapped;
    };
    std::vector<TSeen> wraps;
    int size = 0;
    TColor colour = clNone;
    Run([&](THeadlessDialog& d) {
        // Chosen twice, so that the first pass must switch wrapping on and the second off, with
        // the check mark and the editor agreeing each time.
        for (int i = 0; i < 2; ++i) {
            Choose(d, "&Options", "&Word Wrap");
            wraps.push_back({FView.ViewForm()->WordWrap1->Checked(), Editor()->WordWrap()});
        }
        FBackend.OnDialog("Font", [](THeadlessDialog& f) {
            // Selecting the old size first makes the typed 18 replace it instead of being added to
            // its digits.
            static_cast<TFontDialogForm*>(f.Form())->SizeEdit()->SelectAll();
            f.TypeInto("SizeEdit", "18");
            f.Keys("Enter");
        });
        Choose(d, "&Options", "&Fonts...");
        size = Editor()->Font()->Size();
        FBackend.OnDialog("Color", [](THeadlessDialog& c) {
            TColorSwatchGrid* grid = static_cast<TColorDialogForm*>(c.Form())->BasicGrid();
            const TRect r = grid->SwatchRect(8);  // pure red
            c.Backend().Click({grid, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
            c.PressButton("OK");
        });
        Choose(d, "&Options", "Background...");
        colour = Editor()->Color();
        d.Close();
    });
    ASSERT_EQ(wraps.size(), 2u);
    EXPECT_TRUE(wraps[0].checked && wraps[0].wrapped);
    EXPECT_FALSE(wraps[1].checked || wraps[1].wrapped);
    EXPECT_EQ(size, 18);
    EXPECT_EQ(ColorToRGB(colour), RGB(255, 0, 0));
}

TEST_F(TextFileViewTest, TheViewerIsAsConfiguredAndShowsTheFile) {
    const std::string path = FFolder.File("shown.txt");
    WriteFileAtomic(path, "first line\r\nsecond line\r\n");
    FView.SetOpenFilename(path);
    FView.SetOpenFileOnExecute(true);
    FView.SetReadonly(true);
    FView.SetEditColor(clYellow);
    FView.EditFonts()->SetColor(clBlue);
    FView.EditFonts()->SetSize(12);
    FView.SetWindowWidth(360);
    FView.SetWindowHeight(220);
    Strings seen;
    std::optional<TRect> blue;
    Run([&](THeadlessDialog& d) {
        seen = Editor()->Lines()->ToVector();
        d.Type("x");
        // The first line is read again after the key press; in a read-only editor it must be
        // unchanged, which is why "first line" appears a second time in the expected list.
        seen.push_back(Editor()->Lines()->Get(0));
        seen.push_back(std::to_string(d.Form()->Width()) + "x" + std::to_string(d.Form()->Height()));
        const TRect area{Editor()->Left() + 4, Editor()->Top() + 4, Editor()->Left() + 100, Editor()->Top() + 40};
        // This point lies 94 pixels right of and 34 below the editor's corner, and is expected to
        // show bare background rather than text.
        EXPECT_EQ(TPixelProbe(static_cast<TForm*>(d.Form())).At(area.Left + 90, area.Top + 30),
                  std::uint32_t(ColorToRGB(clYellow)));
        blue = TPixelProbe(static_cast<TForm*>(d.Form())).InkOf(area, clBlue);
        d.Close();
    });
    EXPECT_EQ(seen, (Strings{"first line", "second line", "first line", "360x220"}));
    EXPECT_TRUE(blue.has_value()) << "the text in the editor's font colour";
}

TEST_F(TextFileViewTest, TheApplicationsMenuIsMergedIntoTheViewers) {
    // The form owns the menu and both items, so the single delete further down frees them all
    // while the viewer still refers to the menu.
    auto* form = new TForm(FApp.get());
    auto* menu = new TMainMenu(form);
    auto* tools = new TMenuItem(form);
    tools->SetCaption("&Tools");
    tools->SetGroupIndex(3);
    menu->Items()->Add(tools);
    auto* count = new TMenuItem(form);
    count->SetCaption("&Count lines");
    count->OnClick = [this](TObject*) { FLog.push_back("lines " + std::to_string(Editor()->Lines()->Count())); };
    tools->Add(count);
    FView.SetMenu(menu);
    Strings bar;
    Run([&](THeadlessDialog& d) {
        bar = MenuBar(d.Form());
        Choose(d, "&Tools", "&Count lines");
        d.Close();
    });
    EXPECT_EQ(bar.size(), 3u);
    EXPECT_EQ(bar.back(), "&Tools: &Count lines");
    EXPECT_EQ(FLog, (Strings{"lines 0"}));
    // The menu freed, the viewer merges nothing.
    delete form;
    // The freed menu leaves null behind; the viewer does not go back to an empty menu of its own,
    // such as an untouched component has.
    EXPECT_EQ(FView.Menus(), nullptr);
    EXPECT_EQ(BarOfARun().size(), 2u);
}

TEST_F(TextFileViewTest, TheComponentRoundTripsThroughAFormFile) {
    auto* form = new TForm(FApp.get());
    form->SetName("Form1");
    auto* menu = new TMainMenu(form);
    menu->SetName("Extra");
    auto* view = new V(form);
    view->SetName("View1");
    view->SetEditorCaption("Viewer");
    view->SetOpenFilename("notes.txt");
    view->SetEditColor(clSilver);
    view->EditFonts()->SetSize(14);
    view->SetFlag<V::mfOpen>(false);
    view->SetFlag<V::mfDividers>(false);
    view->SetOpenFileOnExecute(true);
    view->SetWindowPosition(poDesktopCenter);
    view->SetWindowHeight(333);
    view->SetWindowWidth(444);
    view->SetBordericons(TBorderIcons{biMinimize});
    view->SetMenu(menu);
    view->SetWindowstate(wsMinimized);
    view->SetReadonly(true);
    auto* plain = new V(form);
    plain->SetName("Plain");
    // The original form is deleted before the text is read, so whatever the checks find must have
    // come through the text.
    const std::string text = WriteComponentText(*form);
    delete form;
    std::unique_ptr<TComponent> read(ReadComponentText(text, nullptr));
    auto* back = dynamic_cast<V*>(read->FindComponent("View1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->EditorCaption(), "Viewer");
    EXPECT_EQ(back->OpenFilename(), "notes.txt");
    EXPECT_EQ(back->EditColor(), clSilver);
    EXPECT_EQ(back->EditFonts()->Size(), 14);
    // Walks all flags by number, so a flag stored under the wrong name shows up as well: just
    // mfOpen and mfDividers may come back false.
    for (int f = 0; f < V::mfCount; ++f)
        EXPECT_EQ(back->MenuFlag(V::TMenuFlag(f)), f != V::mfOpen && f != V::mfDividers) << f;
    EXPECT_TRUE(back->OpenFileOnExecute());
    EXPECT_EQ(back->WindowPosition(), poDesktopCenter);
    EXPECT_EQ(back->WindowHeight(), 333);
    EXPECT_EQ(back->WindowWidth(), 444);
    EXPECT_EQ(back->BorderIcons(), TBorderIcons{biMinimize});
    // The reference must lead to the menu that was read along with the view, not to the deleted
    // original.
    EXPECT_EQ(back->Menus(), read->FindComponent("Extra"));
    EXPECT_EQ(back->Windowstate(), wsMinimized);
    EXPECT_TRUE(back->Readonly());
    // The component's own empty menu is not a reference to write.
    auto* plainBack = dynamic_cast<V*>(read->FindComponent("Plain"));
    ASSERT_NE(plainBack, nullptr);
    EXPECT_NE(plainBack->Menus(), nullptr);
    // Writing the read form again must give identical text, which also covers properties that have
    // no check of their own here.
    EXPECT_EQ(WriteComponentText(*read), text);
}

}  // namespace
}  // namespace tamarin::testing
