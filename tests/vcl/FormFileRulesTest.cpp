// What form files of the standard controls may hold and what is stored for
// them: which objects nest in which, handlers assigned in code, the place
// of a form positioned at run time, a check box's state.
#include "host/core/FormFiles.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {
namespace {

using FormFileRulesTest = FormTest;

// Read without an owner: the fixture's own form is Form1 in the application.
std::string Form(const std::string& body) { return "object Form1: TForm\n" + body + "end\n"; }

// Each text is read with a null owner and must fail with one exact message. The last case has a
// data module as its root, so the rule is not tied to forms.
TEST_F(FormFileRulesTest, AChildItsParentCannotHoldFailsWithTheLineAndLeavesNothing) {
    struct {
        std::string text;
        int line;
        const char* reason;
    } cases[] = {
        {Form("  object Timer1: TTimer\n    object Button1: TButton\n    end\n  end\n"), 3,
         "Button1 (TButton) cannot be a child of Timer1 (TTimer)"},
        {Form("  object Outer: TButton\n    object Inner: TButton\n    end\n  end\n"), 3,
         "Inner (TButton) cannot be a child of Outer (TButton)"},
        {Form("  object Pages: TPageControl\n    object Button1: TButton\n    end\n  end\n"), 3,
         "Button1 (TButton) cannot be a child of Pages (TPageControl)"},
        {Form("  object Item1: TMenuItem\n  end\n"), 2, "Item1 (TMenuItem) cannot be a child of Form1 (TForm)"},
        {Form("  object Menu1: TMainMenu\n    object Timer1: TTimer\n    end\n  end\n"), 3,
         "Timer1 (TTimer) cannot be a child of Menu1 (TMainMenu)"},
        {Form("  object Menu1: TMainMenu\n    object File1: TMenuItem\n      object Timer1: TTimer\n      end\n"
              "    end\n  end\n"),
         4, "Timer1 (TTimer) cannot be a child of File1 (TMenuItem)"},
        {"object Data1: TDataModule\n  object Button1: TButton\n  end\nend\n", 2,
         "Button1 (TButton) cannot be a child of Data1 (TDataModule)"},
    };
    // Taken before the reads, so forms that already exist do not disturb the comparison below.
    const int forms = Screen->FormCount();
    for (auto& c : cases) {
        try {
            // Should a text be read after all, the unique_ptr frees its root, so one wrong case
            // does not upset the form count of the next. ADD_FAILURE does not end the test, so the
            // remaining cases still run.
            std::unique_ptr<TComponent> root(ReadComponentText(c.text, nullptr));
            ADD_FAILURE() << "read without an error:\n" << c.text;
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message(), "Line " + std::to_string(c.line) + ": " + c.reason);
        }
        // A read that throws hands back no pointer, so the caller could not free a half-built
        // form. The count shows that the reader did it.
        EXPECT_EQ(Screen->FormCount(), forms);
    }
}

TEST_F(FormFileRulesTest, ContainersTakeWhatTheyHold) {
    const std::string text = Form(
        "  object Pages: TPageControl\n"
        "    object Sheet1: TTabSheet\n"
        "      object Group1: TGroupBox\n"
        "        object Panel1: TPanel\n"
        "          object Button1: TButton\n"
        "          end\n"
        "          object Clock1: TTimer\n"
        "          end\n"
        "        end\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  object Menu1: TMainMenu\n"
        "    object File1: TMenuItem\n"
        "      object Open1: TMenuItem\n"
        "      end\n"
        "    end\n"
        "  end\n");
    // With a null owner the unique_ptr alone is responsible for the form, and freeing the form
    // frees the components in it.
    std::unique_ptr<TComponent> form(ReadComponentText(text, nullptr));
    // Looked up on the form although it sits four containers deeper: the form owns the components
    // it is read with, while Parent only records the nesting.
    auto* button = dynamic_cast<TButton*>(form->FindComponent("Button1"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Parent(), form->FindComponent("Panel1"));
    EXPECT_EQ(As<TMenuItem>(form->FindComponent("Open1"))->Parent(), form->FindComponent("File1"));
    // A non-visual component written inside a control belongs to the form,
    // and is written back at the form's level.
    ASSERT_TRUE(form->FindComponent("Clock1"));
    // The newline and the exact indent in the searches below pin the depth, at two spaces a level.
    // Clock1 was read at ten spaces and is written at two, while Button1 stays at ten, inside
    // Panel1.
    const std::string written = WriteComponentText(*form);
    EXPECT_NE(written.find("\n  object Clock1: TTimer\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n          object Button1: TButton\n"), std::string::npos) << written;
}

// Writer and reader must share one nesting rule, or a form could be saved to a text that can't be
// loaded again.
TEST_F(FormFileRulesTest, TheWriterRefusesANestingTheReaderWouldRefuse) {
    auto* outer = Add<TButton>(FForm, "Outer", 10, 10, 100, 40);
    auto* inner = Add<TButton>(FForm, "Inner", 2, 2, 20, 20);
    inner->SetParent(outer);  // allowed at run time, but no form file holds it
    try {
        WriteComponentText(*FForm);
        FAIL() << "written";
    } catch (const EWriteError& e) {
        // The same sentence as the reader's, but without "Line N: ", since there is no text line
        // to point at.
        EXPECT_EQ(e.Message(), "Inner (TButton) cannot be a child of Outer (TButton)");
    }
}

// First the writer refuses the unnamed handler, then the named one goes through a full round:
// written as a name, read back, bound through an event table and clicked.
TEST_F(FormFileRulesTest, AHandlerAssignedInCodeMustBeNamedToBeSaved) {
    auto* button = Add<TButton>(FForm, "Button1", 10, 10, 75, 25);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    try {
        WriteComponentText(*FForm);
        FAIL() << "written";
    } catch (const EWriteError& e) {
        // rfind with position 0 matches at the start alone, so this tests the beginning of the
        // message and leaves its remaining words open.
        EXPECT_EQ(e.Message().rfind("Button1.OnClick has a handler without a name; give it one", 0), 0u)
            << e.Message();
    }

    // Supplies a name for the handler already in OnClick, since a text can hold a name but not a
    // lambda.
    button->SetEventHandlerName("OnClick", "Button1Click");
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("    OnClick = Button1Click\n"), std::string::npos) << text;
    // The form read below is also called Form1 and has the same owner, so the old one must go
    // first. The text is a separate string and outlives it.
    delete FForm;
    TEventTable events;
    events.Add("Button1Click", TNotifyEvent([&](TObject*) { ++clicks; }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    // The resolver turns the stored name Button1Click into the handler from the table. The result
    // goes into FForm because ShowForm works on the fixture's form.
    FForm = As<TForm>(ReadComponentText(text, FApp.get(), options));
    ShowForm();
    ClickAt(As<TControl>(FForm->FindComponent("Button1")), 5, 5);
    // The first button was never clicked and is gone with its form, so the single count comes from
    // the handler found by name.
    EXPECT_EQ(clicks, 1);
}

TEST_F(FormFileRulesTest, AFormPlacedAtRunTimeStoresThePlaceItWasGiven) {
    const TPosition placed[] = {poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter, poDefault,
                                poDefaultPosOnly};
    for (TPosition position : placed) {
        TForm* form = NewForm(200, 100);  // given Left 10, Top 10
        form->SetPosition(position);
        form->Show();
        Pump();
        // Relies on the order of the enumeration: the centring positions must come at or after
        // poScreenCenter, and poDefault and poDefaultPosOnly before it.
        if (position >= poScreenCenter) {
            EXPECT_NE(form->Left(), 10) << "not centred: " << int(position);
        }
        // Resized and moved on the screen, it keeps the place it was given.
        form->SetClientWidth(220);
        // Moves the window itself instead of setting Left and Top, as a user dragging it would.
        // SWP_NOSIZE makes the two zeros for the size ignored.
        SetWindowPos(form->Handle(), nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Pump();
        // Left does follow the window, so the 10 expected in the text below can't be the current
        // position and must have been kept apart from it.
        EXPECT_EQ(form->Left(), 70);
        const std::string text = WriteComponentText(*form);
        EXPECT_NE(text.find("  Left = 10\n  Top = 10\n"), std::string::npos) << int(position) << "\n" << text;
        delete form;
    }
    // A designed form stores where it is.
    ShowForm();
    SetWindowPos(FForm->Handle(), nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Pump();
    EXPECT_NE(WriteComponentText(*FForm).find("  Left = 70\n  Top = 80\n"), std::string::npos);
}

// If the size of the early window were used, the form would sit 200 pixels too far right: (W -
// 200) / 2 instead of (W - 600) / 2 on a screen W wide.
TEST_F(FormFileRulesTest, ACentredFormWhoseWindowWasMadeEarlyIsCentredInTheSizeItIsShownIn) {
    TForm* form = NewForm(200, 100);
    form->SetPosition(poScreenCenter);
    form->HandleNeeded();  // as a component that hooks the form's window does while the form is built
    // Changes the size after the window exists but before it is shown. The 10, 10 given here is
    // also the place expected in the text at the end.
    form->SetBounds(10, 10, 600, 300);
    form->Show();
    Pump();
    EXPECT_EQ(form->Left(), (Screen->Width() - 600) / 2);
    EXPECT_EQ(form->Top(), (Screen->Height() - 300) / 2);
    EXPECT_NE(WriteComponentText(*form).find("  Left = 10\n  Top = 10\n"), std::string::npos);
    delete form;
}

TEST_F(FormFileRulesTest, ACheckBoxStoresItsStateAlone) {
    auto* box = Add<TCheckBox>(FForm, "Check1", 10, 10, 100, 17);
    box->SetChecked(true);
    const std::string text = WriteComponentText(*FForm);
    EXPECT_NE(text.find("    State = cbChecked\n"), std::string::npos) << text;
    // The blank and equals sign matter: "State = cbChecked" contains "Checked" too, but a line
    // break follows it there, so only a separate Checked property would match.
    EXPECT_EQ(text.find("Checked ="), std::string::npos) << text;
    std::unique_ptr<TComponent> back(ReadComponentText(text, nullptr));
    EXPECT_TRUE(As<TCheckBox>(back->FindComponent("Check1"))->Checked());
    // Files that hold Checked still read.
    std::unique_ptr<TComponent> old(ReadComponentText(
        Form("  object Check1: TCheckBox\n    Checked = True\n  end\n"), nullptr));
    // Reading Checked = True sets the same state that State = cbChecked would, so both spellings
    // end in one value.
    EXPECT_EQ(As<TCheckBox>(old->FindComponent("Check1"))->State(), cbChecked);
}

}  // namespace
}  // namespace tamarin::testing
