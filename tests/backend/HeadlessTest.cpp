// The headless backend driven like a user, dialog scripts, rendering, and
// the SDL backend checked against the headless picture under Xvfb.
#include <SDL.h>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "host/backend/headless/HeadlessBackend.h"
#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Exceptions.h"
#include "host/core/FormFiles.h"
#include "host/user/User.h"
#include "host/vcl/Vcl.h"
#include "tests/backend/SdlDisplayFixture.h"
#include "tests/support/FormFixture.h"
#include "tests/support/SamePixels.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin {
namespace {

namespace fs = std::filesystem;

using testing::Events;

// A button-like control: a caption, clicks logged, a modal result for its
// form, the characters and keys it gets logged, a solid colour.
class TPushBox : public TCustomControl {
    TAMARIN_CLASS(TPushBox, TCustomControl)
public:
    explicit TPushBox(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
    TModalResult Result = mrNone;
    TColor Fill = clBtnFace;
    std::u32string Typed;
    // The click is logged before the inherited Click runs OnClick, so nested clicks appear in the
    // order they began. The modal result is set last: a handler that shows another dialog has
    // finished by then. A box whose Result is mrNone leaves its form's modal result alone.
    void Click() override {
        Events().push_back(Name() + ":Click");
        TCustomControl::Click();
        if (Result != mrNone)
            if (TCustomForm* f = GetParentForm(this)) f->SetModalResult(Result);
    }
    void DblClick() override {
        Events().push_back(Name() + ":DblClick");
        TCustomControl::DblClick();
    }

protected:
    // Logs the key's number after the modifiers held, such as Ctrl+67 for Ctrl and C. Logging
    // comes before the inherited method, which gets key by reference, so the entry has the key as
    // it arrived.
    void KeyDown(WORD& key, TShiftState shift) override {
        std::string name = shift.Contains(ssCtrl) ? "Ctrl+" : "";
        if (shift.Contains(ssShift)) name += "Shift+";
        Events().push_back(Name() + ":KeyDown " + name + std::to_string(key));
        TCustomControl::KeyDown(key, shift);
    }
    // Keeps the character as it arrived, control characters included, before the inherited method
    // gets it by reference.
    void KeyPress(char32_t& key) override {
        Typed.push_back(key);
        TCustomControl::KeyPress(key);
    }
    // One flat colour over the whole control gives the pixel tests an exact value to look for.
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect({0, 0, Width(), Height()});
    }
};

// An edit as the dialog helpers find edits: by its class name.
class TLineEdit : public TPushBox {
    TAMARIN_CLASS(TLineEdit, TPushBox)
public:
    using TPushBox::TPushBox;
};

// A form class of its own lets a script ask for TAskForm and pass over plain TForm windows.
class TAskForm : public TForm {
    TAMARIN_CLASS(TAskForm, TForm)
public:
    using TForm::TForm;
};

TAMARIN_REGISTER_CLASS(TPushBox) { published.promote({"Caption", "TabOrder", "TabStop"}); }
TAMARIN_REGISTER_CLASS(TLineEdit) {}
TAMARIN_REGISTER_CLASS(TAskForm) {}

fs::path ExampleForm() { return fs::path(TAMARIN_SOURCE_DIR) / "examples" / "Controls.tfm"; }

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using testing::SamePixels;

class HeadlessTest : public testing::VclTest {
protected:
    testing::TScratchFolder FScratch;
    const fs::path& FDir = FScratch.Path();

    // The application owns the form, so a test need not delete it. With the default bsNone the
    // client area fills the form, which makes w and h the size of a client capture too; a test
    // that needs a caption passes another border style.
    template <class F = TForm>
    F* NewForm(const std::string& caption, int w = 240, int h = 120, TFormBorderStyle border = bsNone) {
        auto* f = new F(FApp.get());
        f->SetBorderStyle(border);
        f->SetCaption(caption);
        f->SetBounds(40, 40, w, h);
        return f;
    }
    // The form is both owner and parent, so it frees the control. Controls made here are 70 by 24:
    // one placed at x = 10 ends at 80, clear of a neighbour at 90.
    template <class T = TPushBox>
    T* Add(TForm* form, const std::string& name, const std::string& caption, int x, int y) {
        auto* c = new T(form);
        c->SetName(name);
        c->SetCaption(caption);
        c->SetParent(form);
        c->SetBounds(x, y, 70, 24);
        return c;
    }
};

TEST_F(HeadlessTest, ClicksTypesAndPressesChordsLikeAUser) {
    TForm* form = NewForm("Driver");
    TPushBox* button = Add(form, "Go", "&Go", 10, 10);
    TPushBox* box = Add(form, "Box", "", 100, 10);
    form->Show();

    FBackend.Click(button);
    // The log gets Go:Click from the single click, then Go:Click and Go:DblClick from this one:
    // the earlier click must not count as the first half of the double click.
    FBackend.DoubleClick({button, 3, 3});
    EXPECT_EQ(Events(), (std::vector<std::string>{"Go:Click", "Go:Click", "Go:DblClick"}));

    // Typing goes to the focused control as WM_CHAR, one per code point.
    FBackend.Click(box);
    // Set directly, so that the typing below does not depend on a click moving the focus.
    box->SetFocus();
    FBackend.Type("a\xC3\xA9\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80");  // a é Ж € 😀
    FBackend.Type(std::u32string_view(U"\u4E2D"));
    // The 12 bytes of UTF-8 come out as five characters, the four-byte one as a single char32_t
    // and not as a surrogate pair; the UTF-32 call adds the sixth.
    EXPECT_EQ(box->Typed, U"a\u00E9\u0416\u20AC\U0001F600\u4E2D");

    Events().clear();
    FBackend.Keys("Ctrl+C");
    EXPECT_EQ(box->Typed.back(), char32_t(3));  // Ctrl+C types ETX
    // Ctrl is key 17 and already counts as held when its own KeyDown arrives, so both entries have
    // the prefix; C is 67.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Box:KeyDown Ctrl+17", "Box:KeyDown Ctrl+67"}));
    // Names in a chord may be in lower case. The focus goes from Box back to Go, and the plain Tab
    // returns it.
    FBackend.Keys("shift+tab");
    EXPECT_TRUE(button->Focused());
    FBackend.Key(VK_TAB);
    EXPECT_TRUE(box->Focused());

    EXPECT_EQ(THeadlessBackend::ParseChord("Alt+F4"), (std::vector<UINT>{VK_MENU, VK_F4}));
    EXPECT_EQ(THeadlessBackend::ParseChord("Ctrl+Shift+End"), (std::vector<UINT>{VK_CONTROL, VK_SHIFT, VK_END}));
    // The second plus is the key itself, not a separator before an empty name.
    EXPECT_EQ(THeadlessBackend::ParseChord("Ctrl++"), (std::vector<UINT>{VK_CONTROL, VK_OEM_PLUS}));
    EXPECT_THROW(THeadlessBackend::ParseChord("Ctrl+Nope"), EConvertError);
    // A modifier after an ordinary key is refused, so the order in a chord matters.
    EXPECT_THROW(THeadlessBackend::ParseChord("C+Ctrl"), EConvertError);
}

TEST_F(HeadlessTest, DragsAWindowByItsCaptionAndAPressAloneEndsTheMoveLoop) {
    TForm* form = NewForm("Movable", 240, 120, bsSingle);
    form->Show();
    // Ten pixels below the top edge is inside the caption that bsSingle gives the form. The drag
    // by 30 and 20 then takes the form from 40, 40 to 70, 60.
    const TPoint caption{form->Left() + 60, form->Top() + 10};
    FBackend.Drag(caption, TPoint{caption.x + 30, caption.y + 20});
    EXPECT_EQ(form->Left(), 70);
    EXPECT_EQ(form->Top(), 60);
    // A press with nothing after it: the loop finds no more input and ends.
    FBackend.PressMouse(TPoint{form->Left() + 60, form->Top() + 10});
    FBackend.ReleaseMouse(TPoint{form->Left() + 60, form->Top() + 10});
    // The move loop has ended by the time the release comes, so nothing holds the mouse and the
    // form stays where the drag left it.
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(form->Left(), 70);
}

TEST_F(HeadlessTest, ScriptsAnswerModalDialogsByCaptionAndByClass) {
    TForm* main = NewForm("Main");
    main->Show();
    TAskForm* ask = NewForm<TAskForm>("Confirm deletion");
    TPushBox* ok = Add(ask, "OK", "&OK", 10, 60);
    // A click on this button puts mrOk into the form's modal result, which is what ShowModal
    // returns below.
    ok->Result = mrOk;
    Add(ask, "Cancel", "Cancel", 90, 60)->Result = mrCancel;
    TLineEdit* first = Add<TLineEdit>(ask, "First", "", 10, 10);
    TLineEdit* second = Add<TLineEdit>(ask, "Second", "", 90, 10);

    std::string seen;
    // Two scripts for one showing run in turn: the first types, the second answers.
    FBackend.OnDialog("Confirm deletion", [&](THeadlessDialog& d) {
        seen = d.Text();
        // An edit is chosen by index, counted from 0, or by component name, so 1 is Second.
        d.TypeInto(1, "zwei");
        d.TypeInto("First", "eins");
    });
    // The caption is matched without regard to case or the ampersand: ok finds &OK.
    FBackend.OnDialog("Confirm deletion", [](THeadlessDialog& d) { d.PressButton("ok"); });
    EXPECT_EQ(ask->ShowModal(), mrOk);
    // The text is the form's caption and then the button captions with their ampersands dropped.
    // The two edits have empty captions and add no line.
    EXPECT_EQ(seen, "Confirm deletion\nOK\nCancel");
    EXPECT_EQ(first->Typed, U"eins");
    EXPECT_EQ(second->Typed, U"zwei");
    EXPECT_FALSE(ask->Visible());
    // Modal showing disables the other forms, so main has to take input again once the dialog is
    // answered.
    EXPECT_TRUE(IsWindowEnabled(main->Handle()));

    // By class name, repeating: answers every showing.
    int runs = 0;
    FBackend.OnDialog("TAskForm", [&](THeadlessDialog& d) {
        ++runs;
        d.PressButton("&Cancel");
    }).Repeating();
    EXPECT_EQ(ask->ShowModal(), mrCancel);
    EXPECT_EQ(ask->ShowModal(), mrCancel);  // the same spot again: a click, not a double click
    EXPECT_EQ(runs, 2);
    // A repeating script that has run does not count as unused, though it would still answer
    // further showings.
    EXPECT_TRUE(FBackend.UnusedScripts().empty());

    // Closing as the close button does gives mrCancel.
    FBackend.OnDialog("Unrelated", [](THeadlessDialog&) {});
    TForm* closing = NewForm("Closing");  // not a TAskForm: the repeating script above would match first
    FBackend.OnDialog("Closing", [](THeadlessDialog& d) { d.Close(); });
    EXPECT_EQ(closing->ShowModal(), mrCancel);
    // A script for another dialog does not hold up those added after it; it stays behind and is
    // listed under the caption it waits for.
    EXPECT_EQ(FBackend.UnusedScripts(), std::vector<std::string>{"Unrelated"});
}

TEST_F(HeadlessTest, AScriptMayOpenADialogThatAnotherScriptAnswers) {
    TForm* main = NewForm("Main");
    main->Show();
    TAskForm* outer = NewForm<TAskForm>("Outer");
    Add(outer, "Close", "Close", 10, 60)->Result = mrOk;
    TPushBox* more = Add(outer, "More", "More", 90, 60);
    // Runs inside TPushBox::Click while the outer ShowModal is still waiting. More has no Result,
    // so the outer form stays open when the inner one is done.
    more->OnClick = [&](TObject*) {
        auto inner = std::unique_ptr<TAskForm>(NewForm<TAskForm>("Inner"));
        Add(inner.get(), "Fine", "Fine", 10, 60)->Result = mrOk;
        EXPECT_EQ(inner->ShowModal(), mrOk);
    };  // the inner dialog is freed before the outer loop waits again
    // The two Outer scripts are used in the order they were added, one for each wait: the first
    // presses More, Inner is answered with Fine, and only then does the second press Close.
    FBackend.OnDialog("Outer", [](THeadlessDialog& d) { d.PressButton("More"); });
    FBackend.OnDialog("Inner", [](THeadlessDialog& d) { d.PressButton("Fine"); });
    FBackend.OnDialog("Outer", [](THeadlessDialog& d) { d.PressButton("Close"); });
    EXPECT_EQ(outer->ShowModal(), mrOk);
    EXPECT_TRUE(FBackend.UnusedScripts().empty());
}

TEST_F(HeadlessTest, AnUnansweredModalFormFailsNamingItsCaption) {
    TForm* main = NewForm("Main");
    main->Show();
    TForm* lonely = NewForm("Nobody answers me");
    Add(lonely, "OK", "OK", 10, 10);
    // With no script to act, waiting would never end, so ShowModal has to throw; returning at all
    // is the failure.
    try {
        lonely->ShowModal();
        ADD_FAILURE() << "ShowModal returned";
    } catch (const EInvalidOperation& e) {
        EXPECT_NE(std::string(e.what()).find("'Nobody answers me'"), std::string::npos) << e.what();
    }
    // The exception has to undo the modal state just as a normal return does: the dialog hidden
    // and main enabled.
    EXPECT_FALSE(lonely->Visible());
    EXPECT_TRUE(IsWindowEnabled(main->Handle()));

    // A script asking for a button the dialog does not have ends the loop too.
    FBackend.OnDialog("Nobody answers me", [](THeadlessDialog& d) { d.PressButton("Retry"); });
    try {
        lonely->ShowModal();
        ADD_FAILURE() << "ShowModal returned";
    } catch (const EInvalidOperation& e) {
        // The message names the button asked for and the caption the dialog does have.
        EXPECT_NE(std::string(e.what()).find("no enabled button 'Retry' (it shows 'OK')"), std::string::npos)
            << e.what();
    }

    // Opened from a click handler, the failure is shown and the loop goes on.
    TPushBox* opener = Add(main, "Opener", "Open", 10, 10);
    opener->OnClick = [&](TObject*) { lonely->ShowModal(); };
    FBackend.Click(opener);
    // The exception leaves ShowModal inside a click handler. It does not come out of Click into
    // the test but is kept as text in ShownExceptions.
    ASSERT_EQ(FBackend.ShownExceptions().size(), 1u);
    EXPECT_NE(FBackend.ShownExceptions()[0].find("Nobody answers me"), std::string::npos);
}

TEST_F(HeadlessTest, CapturesFormsAndTheScreen) {
    TForm* form = NewForm("Pixels", 100, 60);
    TPushBox* red = Add(form, "Red", "", 10, 10);
    red->Fill = clRed;
    form->SetColor(clWhite);
    form->Show();
    const TSurface client = FBackend.CaptureForm(form);
    ASSERT_EQ(client.Width, 100);
    // Red is the low byte of a pixel, so clRed reads 0x0000FF. The box covers 10 to 80 across and
    // 10 to 34 down: 15, 15 is inside it and 5, 5 is on the white form.
    EXPECT_EQ(client.At(15, 15), 0x0000FFu);
    EXPECT_EQ(client.At(5, 5), 0xFFFFFFu);
    FBackend.SetScreenSize(320, 200);
    const TSurface screen = FBackend.CaptureScreen();
    ASSERT_EQ(screen.Width, 320);
    // The form has no border, so a client point is found on the screen by adding Left and Top:
    // with the form at 40, 15 becomes 55.
    EXPECT_EQ(screen.At(form->Left() + 15, form->Top() + 15), 0x0000FFu);
    const fs::path png = FDir / "screen.png";
    FBackend.SaveScreenPng(png.string());
    EXPECT_TRUE(SamePixels(LoadImageFile(png.string()).Surface, screen));
}

// The tamarin command run twice on the example form: the same PNG, with the
// pixels the form file describes.
TEST_F(HeadlessTest, RenderingTheExampleFormGivesTheSameBytesEveryRun) {
    // The command is found from where this program lies: for a test at build/tests/name it is
    // build/apps/tamarin.
    const fs::path tamarin = fs::canonical("/proc/self/exe").parent_path().parent_path() / "apps" / "tamarin";
    ASSERT_TRUE(fs::exists(tamarin)) << tamarin;
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        const fs::path out = FDir / ("render" + std::to_string(run) + ".png");
        const std::string command =
            "'" + tamarin.string() + "' render '" + ExampleForm().string() + "' -o '" + out.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        outputs.push_back(ReadBytes(out));
    }
    // Two empty outputs would be equal as well, so the comparison below needs this first.
    ASSERT_FALSE(outputs[0].empty());
    EXPECT_EQ(outputs[0], outputs[1]);
    const TSurface picture = DecodePng({reinterpret_cast<const std::uint8_t*>(outputs[0].data()), outputs[0].size()}).Surface;
    ASSERT_EQ(picture.Width, 440);
    ASSERT_EQ(picture.Height, 330);
    EXPECT_EQ(picture.At(200, 20), ColorToRGB(clBtnFace));  // the tool bar between its buttons and the light
    EXPECT_EQ(picture.At(250, 60), ColorToRGB(clWindow));   // the name edit right of its text
    const std::string bad = "'" + tamarin.string() + "' render '" + (FDir / "missing.tfm").string() + "' -o '" +
                            (FDir / "x.png").string() + "' 2>/dev/null";
    // A form file that does not exist has to give a failing status and leave no picture behind.
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_FALSE(fs::exists(FDir / "x.png"));
}

// Form files with values past any screen: the command renders a picture of a
// sane size, or says clearly why it cannot.
TEST_F(HeadlessTest, RenderingOutlandishFormsGivesASanePictureOrAClearError) {
    const fs::path tamarin = fs::canonical("/proc/self/exe").parent_path().parent_path() / "apps" / "tamarin";
    ASSERT_TRUE(fs::exists(tamarin)) << tamarin;
    struct {
        const char* body;
        int width, height;      // of the picture, when one is made
        const char* complaint;  // otherwise, in what the command says
    } cases[] = {
        {"  Left = 2147483647\n  Top = 2147483647\n  ClientWidth = 200\n  ClientHeight = 100\n", 200, 100, nullptr},
        {"  ClientWidth = 150\n  ClientHeight = 90\n  object B: TButton\n    Width = 2147483647\n  end\n", 150, 90,
         nullptr},
        {"  BorderStyle = bsNone\n  ClientWidth = 2147483647\n  ClientHeight = 20\n", 8192, 20, nullptr},
        {"  BorderStyle = bsNone\n  ClientWidth = -2147483648\n", 0, 0, "client area is empty (0 x "},
        {"  Tag = -$8000000000000000\n", 0, 0, "Line 2: Value -9223372036854775808 out of range for Tag"},
    };
    int n = 0;
    for (auto& c : cases) {
        const fs::path form = FDir / ("outlandish" + std::to_string(n) + ".tfm");
        const fs::path out = FDir / ("outlandish" + std::to_string(n) + ".png");
        // n goes up only in the last of the three names, so the form, picture and message of a
        // case share one number.
        const fs::path said = FDir / ("outlandish" + std::to_string(n++) + ".txt");
        std::ofstream(form) << "object F: TForm\n" << c.body << "end\n";
        const std::string command = "'" + tamarin.string() + "' render '" + form.string() + "' -o '" + out.string() +
                                    "' 2>'" + said.string() + "'";
        const int status = std::system(command.c_str());
        if (c.complaint) {
            EXPECT_NE(status, 0) << c.body;
            EXPECT_NE(ReadBytes(said).find(c.complaint), std::string::npos) << ReadBytes(said);
            EXPECT_FALSE(fs::exists(out));
            continue;
        }
        ASSERT_EQ(status, 0) << c.body << ReadBytes(said);
        const std::string png = ReadBytes(out);
        const TSurface picture = DecodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}).Surface;
        EXPECT_EQ(picture.Width, c.width) << c.body;
        EXPECT_EQ(picture.Height, c.height) << c.body;
    }
}

// ---- the SDL backend ----------------------------------------------------------

class SdlBackendTest : public SdlDisplayTest {
protected:
    void SetUp() override {
        SdlDisplayTest::SetUp();
        // A skip inside the base SetUp returns from that method only, so the skipped state has to
        // be asked for here.
        if (IsSkipped()) return;
        Events().clear();
    }
};

// Locals are destroyed in reverse order: the form first, then its application, then the backend it
// was shown on.
TSurface HeadlessPicture(const fs::path& formFile) {
    THeadlessBackend backend;
    TApplication app(nullptr);
    TFormReadOptions options;
    options.Resolver = AcceptAnyHandler();
    std::unique_ptr<TComponent> root(LoadFormFile(formFile.string(), &app, options));
    auto* form = dynamic_cast<TCustomForm*>(root.get());
    form->Show();
    return backend.CaptureForm(form, true);
}

TEST_F(SdlBackendTest, ShowsAFormAsTheHeadlessBackendRendersIt) {
    // Made first, because the headless backend and its application are gone when HeadlessPicture
    // returns, before the SDL session starts.
    const TSurface expected = HeadlessPicture(ExampleForm());
    ResetWindowLayer();
    {
        // The block around these objects ends the form, the backend and the application before the
        // last ResetWindowLayer.
        TApplication app(nullptr);
        TSdlBackend backend;
        TFormReadOptions options;
        options.Resolver = AcceptAnyHandler();
        std::unique_ptr<TComponent> root(LoadFormFile(ExampleForm().string(), &app, options));
        auto* form = dynamic_cast<TCustomForm*>(root.get());
        form->Show();
        app.ProcessMessages();
        TSdlWindow* window = backend.WindowOf(form->Handle());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->Visible());
        EXPECT_EQ(window->Title(), "Controls");
        // ProcessMessages presented it when it found no message left.
        EXPECT_EQ(backend.Present(), 0);  // nothing changed, nothing presented
        EXPECT_TRUE(SamePixels(window->ReadPixels(), expected));

        // A repaint of one control uploads only its rows.
        auto* status = dynamic_cast<TControl*>(form->FindComponent("StatusBox"));
        status->Invalidate();
        app.ProcessMessages();
        backend.Present();
        // The whole window is compared after the partial upload, to show that the other rows kept
        // their pixels.
        EXPECT_TRUE(SamePixels(window->ReadPixels(), expected));

        form->SetCaption("Renamed");
        EXPECT_EQ(window->Title(), "Renamed");
        root.reset();
        EXPECT_EQ(backend.WindowOf(nullptr), nullptr);
    }
    ResetWindowLayer();
}

TEST_F(SdlBackendTest, SdlInputReachesTheFormAndPostsWakeTheWait) {
    Events().clear();
    ResetWindowLayer();
    TApplication app(nullptr);
    TSdlBackend backend;
    auto* form = new TForm(&app);
    form->SetBorderStyle(bsNone);
    form->SetBounds(50, 50, 200, 100);
    auto* button = new TPushBox(form);
    button->SetName("Button");
    button->SetParent(form);
    // The button covers 20 to 100 across and 30 to 55 down, so the events pushed at 40, 40 hit it.
    button->SetBounds(20, 30, 80, 25);
    form->Show();
    app.ProcessMessages();
    TSdlWindow* window = backend.WindowOf(form->Handle());
    ASSERT_NE(window, nullptr);

    // SDL_Event is a union, so motion and button events fill different members. windowID ties the
    // event to this form's window, and x and y are relative to that window.
    auto push = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window->Id();
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window->Id();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    push(SDL_MOUSEMOTION, 40, 40);
    push(SDL_MOUSEBUTTONDOWN, 40, 40);
    push(SDL_MOUSEBUTTONUP, 40, 40);
    // Empties SDL's queue without waiting. ProcessMessages then delivers the messages that the
    // input has become, so the click is logged only after both steps.
    while (backend.PumpEvents(0)) {
    }
    app.ProcessMessages();
    EXPECT_EQ(Events(), std::vector<std::string>{"Button:Click"});

    // Text input arrives as WM_CHAR.
    button->SetFocus();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = window->Id();
    // Three bytes of UTF-8 for two characters, so the check on Typed also shows that the text is
    // decoded.
    std::strcpy(text.text.text, "\xD0\x96!");  // Ж!
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    while (backend.PumpEvents(0)) {
    }
    app.ProcessMessages();
    EXPECT_EQ(button->Typed, U"\u0416!");

    // A post from another thread ends a wait that would otherwise last.
    while (backend.PumpEvents(0)) {
    }
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        PostMessageA(form->Handle(), WM_NULL, 0, 0);
        posted = true;
    });
    // After the join the message is known to be posted, so the pump has to notice a post made
    // before its wait began instead of waiting out the limit of 60000.
    poster.join();
    EXPECT_TRUE(backend.PumpEvents(60000));
    EXPECT_TRUE(posted);
    app.ProcessMessages();
    // The backend is destroyed before app, being declared after it. Deleting the form here closes
    // its window while the backend is still there.
    delete form;
    ResetWindowLayer();
}

TEST_F(HeadlessTest, ADragAlongAPathReachesEachControlOnTheWay) {
    auto* form = NewForm("Drag", 300, 120);
    auto* source = Add(form, "Source", "Source", 10, 10);
    auto* middle = Add(form, "Middle", "Middle", 110, 10);
    auto* target = Add(form, "Target", "Target", 210, 10);
    source->SetDragMode(dmAutomatic);
    std::vector<std::string> log;
    for (TControl* c : {static_cast<TControl*>(middle), static_cast<TControl*>(target)}) {
        c->OnDragOver = [&log, c](TObject*, TObject*, int, int, TDragState state, bool& accept) {
            // Indexed by state, so the order has to follow TDragState: enter, leave, move.
            static const char* names[] = {"enter", "leave", "move"};
            log.push_back(c->Name() + ":" + names[state]);
            // Middle refuses the drag and still gets its enter and leave; Target accepts, which is
            // what lets the drop arrive.
            accept = c->Name() == "Target";
        };
        c->OnDragDrop = [&log, c](TObject*, TObject*, int, int) { log.push_back(c->Name() + ":drop"); };
    }
    form->Show();
    FBackend.Pump();
    // The path has two points over Target: the first gives enter, the second move. On release the
    // target gets leave and then the drop.
    FBackend.Drag({TMouseTarget(source), TMouseTarget(middle), TMouseTarget(target, 5, 5), TMouseTarget(target)});
    EXPECT_EQ(log, (std::vector<std::string>{"Middle:enter", "Middle:leave", "Target:enter", "Target:move",
                                             "Target:leave", "Target:drop"}));
    EXPECT_EQ(GetCapture(), nullptr);
    // The handlers refer to the local log, so the form is freed before log goes out of scope.
    delete form;
}

TEST(HeadlessSound, ASessionRecordsItsBeepsUnlessATestRecordsThemItself) {
    {
        THeadlessBackend backend;
        MessageBeep(MB_ICONHAND);
        MessageBeep(MB_OK);
        // No sound service was set when this session began, so it records the beeps itself, in
        // order.
        EXPECT_EQ(backend.Sounds(), (std::vector<std::uint32_t>{MB_ICONHAND, MB_OK}));
    }
    TSoundRecorder mine;
    EXPECT_EQ(SetSoundService(&mine), nullptr) << "the machine's service is back after the session";
    {
        THeadlessBackend backend;
        MessageBeep(MB_ICONQUESTION);
        // mine was in place before the session began, so the beep goes there and the session's own
        // list stays empty.
        EXPECT_TRUE(backend.Sounds().empty());
    }
    EXPECT_EQ(mine.Beeps(), (std::vector<std::uint32_t>{MB_ICONQUESTION}));
    // mine is a local and has to be taken out before it is destroyed. Getting it back also shows
    // that the session left it in place when it ended.
    EXPECT_EQ(SetSoundService(nullptr), &mine);
}

}  // namespace
}  // namespace tamarin
