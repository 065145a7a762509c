/*
 * Checks the text form of a component tree: reading it into objects, writing it back and reporting
 * faults by line. The small classes defined here register published properties, and the reader and
 * writer are tested through those names rather than through the C++ members. kFullForm is the
 * shared sample, and Read turns a text into a root that the test owns. Tests of faulty input look
 * at the exception's message; tests that read into an existing root compare its written text
 * before and after, so they notice only what the writer stores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "host/core/Collections.h"
#include "host/core/FormFiles.h"
#include "host/core/Strings.h"
#include "tests/support/ScratchFolder.h"

using namespace tamarin;

namespace {

// The names of the values are what a form text holds, as in Shape = tsStar, so renaming one breaks
// the texts further down.
TAMARIN_ENUM(TTestShape, tsSquare, tsCircle, tsStar)
TAMARIN_ENUM(TTestOption, toBold, toWide, toQuiet)
TAMARIN_SET(TTestOptions, TTestOption)

// A painter-like sub-object owned by its component.
class TTestPen : public TPersistent {
    TAMARIN_CLASS(TTestPen, TPersistent)
public:
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    TTestShape Shape() const { return FShape; }
    void SetShape(TTestShape v) { FShape = v; }
    // A source of another type goes on to the base class, and so does null, for which dynamic_cast
    // also gives null.
    void Assign(TPersistent* Source) override {
        if (auto* p = dynamic_cast<TTestPen*>(Source)) {
            FWidth = p->FWidth;
            FShape = p->FShape;
            return;
        }
        TPersistent::Assign(Source);
    }

private:
    // Has to agree with Default(1) in the registration. The writer leaves out a value equal to the
    // registered default, so a different start value here would be read back wrongly.
    int FWidth = 1;
    TTestShape FShape = tsSquare;
};

class TTestItem : public TCollectionItem {
    TAMARIN_CLASS(TTestItem, TCollectionItem)
public:
    explicit TTestItem(TCollection* c) : TCollectionItem(c) {}
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v) { FCaption = v; }
    double Weight() const { return FWeight; }
    void SetWeight(double v) { FWeight = v; }
    void Assign(TPersistent* Source) override {
        if (auto* i = dynamic_cast<TTestItem*>(Source)) {
            FCaption = i->FCaption;
            FWeight = i->FWeight;
            return;
        }
        TPersistent::Assign(Source);
    }

private:
    std::string FCaption;
    double FWeight = 0;
};

class TTestWidget : public TComponent {
    TAMARIN_CLASS(TTestWidget, TComponent)
public:
    explicit TTestWidget(TComponent* AOwner) : TComponent(AOwner), FPen(new TTestPen), FItems(this) {
        FItems.SetPropName("Items");
    }
    ~TTestWidget() override {
        // Comes first, while the pen and the other members still exist and virtual calls still
        // reach this class. Once this body ends, such calls reach only the base class's versions.
        BeginDestroy();
        delete FPen;
    }

    int Count() const { return FCount; }
    void SetCount(int v) { FCount = v; }
    std::uint8_t Level() const { return FLevel; }
    void SetLevel(std::uint8_t v) { FLevel = v; }
    std::int64_t Serial() const { return FSerial; }
    void SetSerial(std::int64_t v) { FSerial = v; }
    bool Active() const { return FActive; }
    void SetActive(bool v) { FActive = v; }
    TTestShape Shape() const { return FShape; }
    void SetShape(TTestShape v) { FShape = v; }
    TTestOptions Options() const { return FOptions; }
    void SetOptions(TTestOptions v) { FOptions = v; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v) { FCaption = v; }
    double Ratio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }
    TTestPen* Pen() const { return FPen; }
    // Copies the values and keeps the pointer, so the widget's own pen stays the same object and
    // the caller keeps v.
    void SetPen(TTestPen* v) { FPen->Assign(v); }
    TTestWidget* Buddy() const { return FBuddy; }
    // The old buddy is told to forget this widget before its pointer is overwritten. Registering
    // with the new one is what makes Notification run when it goes away; without that FBuddy would
    // be left pointing at a destroyed component.
    void SetBuddy(TTestWidget* v) {
        if (FBuddy) FBuddy->RemoveFreeNotification(this);
        FBuddy = v;
        if (v) v->FreeNotification(this);
    }
    const TStringVector& Lines() const { return FLines; }
    void SetLines(const TStringVector& v) { FLines = v; }
    // The collection is published with a getter alone, so whoever reads a form has to fill it in
    // place through this pointer. That is why a const getter hands out a pointer that allows
    // changes.
    TCollection* Items() const { return const_cast<TTypedCollection<TTestItem>*>(&FItems); }
    const TBytes& Data() const { return FData; }
    void SetData(const TBytes& v) { FData = v; }
    TStrings* Notes() const { return const_cast<TStringList*>(&FNotes); }
    void SetNotes(TStrings* v) { FNotes.Assign(v); }
    const std::string& Secret() const { return FSecret; }
    void SetSecret(const std::string& v) { FSecret = v; }
    // Shown, never set.
    int Twice() const { return 2 * FCount; }

    TNotifyEvent OnClick;

    int LoadedCalls = 0;
    // Taken at the moment Loaded runs, because a check after the read could not tell whether
    // references were resolved before or after that call.
    bool BuddyKnownAtLoaded = false;
    bool WasLoadingDuringRead = false;
    void Loaded() override {
        inherited::Loaded();
        ++LoadedCalls;
        BuddyKnownAtLoaded = FBuddy != nullptr;
    }

protected:
    // Clears the reference when the buddy is removed, which completes what SetBuddy starts.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        inherited::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
    }

private:
    int FCount = 3;
    std::uint8_t FLevel = 0;
    std::int64_t FSerial = 0;
    bool FActive = true;
    TTestShape FShape = tsCircle;
    TTestOptions FOptions{toBold};
    std::string FCaption;
    double FRatio = 0;
    TTestPen* FPen;
    TTestWidget* FBuddy = nullptr;
    TStringVector FLines;
    TTypedCollection<TTestItem> FItems;
    TBytes FData;
    TStringList FNotes;
    std::string FSecret;
};

}  // namespace

TAMARIN_REGISTER_CLASS(TTestPen) {
    published.add("Width", &TTestPen::Width, &TTestPen::SetWidth).Default(1);
    published.add("Shape", &TTestPen::Shape, &TTestPen::SetShape).Default(tsSquare);
}

TAMARIN_REGISTER_CLASS(TTestItem) {
    published.add("Caption", &TTestItem::Caption, &TTestItem::SetCaption).Type("TCaption");
    published.add("Weight", &TTestItem::Weight, &TTestItem::SetWeight);
}

TAMARIN_REGISTER_CLASS(TTestWidget) {
    published.add("Count", &TTestWidget::Count, &TTestWidget::SetCount).Default(3);
    published.add("Level", &TTestWidget::Level, &TTestWidget::SetLevel).Default(0);
    published.add("Serial", &TTestWidget::Serial, &TTestWidget::SetSerial).Default(std::int64_t(0));
    published.add("Active", &TTestWidget::Active, &TTestWidget::SetActive).Default(true);
    published.add("Shape", &TTestWidget::Shape, &TTestWidget::SetShape).Default(tsCircle);
    published.add("Options", &TTestWidget::Options, &TTestWidget::SetOptions).Default(TTestOptions{toBold});
    published.add("Caption", &TTestWidget::Caption, &TTestWidget::SetCaption).Type("TCaption");
    // Names no default, yet a widget whose Ratio is 0 is written without it, as the test for the
    // plain widget shows.
    published.add("Ratio", &TTestWidget::Ratio, &TTestWidget::SetRatio);
    published.add("Pen", &TTestWidget::Pen, &TTestWidget::SetPen);
    published.add("Buddy", &TTestWidget::Buddy, &TTestWidget::SetBuddy);
    published.add("Lines", &TTestWidget::Lines, &TTestWidget::SetLines);
    published.add("Items", &TTestWidget::Items);
    published.add("Data", &TTestWidget::Data, &TTestWidget::SetData);
    published.add("Notes", &TTestWidget::Notes, &TTestWidget::SetNotes);
    // Keeps the property out of written text whatever its value.
    published.add("Secret", &TTestWidget::Secret, &TTestWidget::SetSecret).Stored(false);
    published.add("Twice", &TTestWidget::Twice);
    published.event("OnClick", &TTestWidget::OnClick);
}

namespace {

// Root's Buddy points ahead to a component that does not exist yet at that place, and First's
// points back to the root. #39 and #252 are characters given by their code, $10 is hexadecimal for
// 16, and Left and Top are design positions, since the widget publishes no such properties. Other
// tests search this text for exact lines, indentation included, so a change of layout can break
// them.
const char* kFullForm = R"(object Root: TTestWidget
  Count = -12
  Level = 255
  Active = False
  Shape = tsStar
  Options = [toWide, toQuiet]
  Caption = 'It''s '#39'quoted'#39' '#13#10'here'
  Ratio = 0.25
  Pen.Width = 4
  Pen.Shape = tsCircle
  Buddy = Second
  Lines = (
    'first'
    ''
    'Gr'#252'n')
  Items = <
    item
      Caption = 'one'
      Weight = 1.5
    end
    item
      Caption = 'two'
    end>
  Data = {
    0001FF7F}
  Notes.Strings = (
    'alpha'
    'beta')
  OnClick = RootClick
  object First: TTestWidget
    Count = $10
    Buddy = Root
    Left = 8
    Top = 16
  end
  object Second: TTestWidget
    Caption = 'line one' +
      ' and more'
  end
end
)";

// Accepts handler names without code behind them. Without a resolver the line OnClick = RootClick
// would be a read error.
TFormReadOptions AnyHandler() {
    TFormReadOptions o;
    o.Resolver = AcceptAnyHandler();
    return o;
}

// The root is read without an owner, so the returned pointer is the only one that frees it,
// children included. Read errors pass through to the test.
std::unique_ptr<TTestWidget> Read(const std::string& text, const TFormReadOptions& options = AnyHandler()) {
    return std::unique_ptr<TTestWidget>(As<TTestWidget>(ReadComponentText(text, nullptr, options)));
}

}  // namespace

TEST(FormFiles, ReadsEveryKindOfValue) {
    int clicks = 0;
    TEventTable events;
    // The name in the table has to match the one in the form; that is how the text reaches this
    // function.
    events.Add("RootClick", TNotifyEvent([&](TObject*) { ++clicks; }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto root = Read(kFullForm, options);

    EXPECT_EQ(root->Name(), "Root");
    EXPECT_EQ(root->Count(), -12);
    EXPECT_EQ(root->Level(), 255);
    EXPECT_FALSE(root->Active());
    EXPECT_EQ(root->Shape(), tsStar);
    EXPECT_EQ(root->Options(), (TTestOptions{toWide, toQuiet}));
    EXPECT_EQ(root->Caption(), "It's 'quoted' \r\nhere");
    EXPECT_DOUBLE_EQ(root->Ratio(), 0.25);
    EXPECT_EQ(root->Pen()->Width(), 4);
    EXPECT_EQ(root->Pen()->Shape(), tsCircle);
    // #252 is the character code of the letter, which arrives as its two UTF-8 bytes C3 BC.
    EXPECT_EQ(root->Lines(), (TStringVector{"first", "", "Gr\xC3\xBCn"}));
    ASSERT_EQ(root->Items()->Count(), 2);
    EXPECT_EQ(static_cast<TTestItem*>(root->Items()->Items(0))->Caption(), "one");
    EXPECT_DOUBLE_EQ(static_cast<TTestItem*>(root->Items()->Items(0))->Weight(), 1.5);
    EXPECT_EQ(root->Data(), (TBytes{0x00, 0x01, 0xFF, 0x7F}));
    EXPECT_EQ(root->Notes()->Text(), "alpha\r\nbeta\r\n");

    auto* first = As<TTestWidget>(root->FindComponent("First"));
    auto* second = As<TTestWidget>(root->FindComponent("Second"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Count(), 16);
    EXPECT_EQ(first->DesignLeft(), 8);
    EXPECT_EQ(first->DesignTop(), 16);
    EXPECT_EQ(second->Caption(), "line one and more");
    // A reference to a component that comes later in the file, and one to the root.
    EXPECT_EQ(root->Buddy(), second);
    EXPECT_EQ(first->Buddy(), root.get());

    ASSERT_TRUE(root->OnClick);
    root->OnClick(root.get());
    EXPECT_EQ(clicks, 1);

    // Loaded once on every component, after references were resolved.
    for (TTestWidget* w : {root.get(), first, second}) {
        EXPECT_EQ(w->LoadedCalls, 1);
        EXPECT_FALSE(w->Loading());
    }
    EXPECT_TRUE(root->BuddyKnownAtLoaded);
}

TEST(FormFiles, WriteReadWriteGivesTheSameBytesAndTree) {
    auto root = Read(kFullForm);
    // The sample itself is no use for comparison, since it has notations the writer need not
    // repeat, such as $10 for 16. Two written texts are compared instead, and some values as well,
    // because a value lost in the first write would be missing from both.
    std::string once = WriteComponentText(*root);
    auto again = Read(once);
    std::string twice = WriteComponentText(*again);
    EXPECT_EQ(once, twice);
    EXPECT_EQ(again->Caption(), root->Caption());
    EXPECT_EQ(again->Lines(), root->Lines());
    EXPECT_EQ(again->Data(), root->Data());
    EXPECT_NE(once.find("  Notes.Strings = (\n    'alpha'\n    'beta')\n"), std::string::npos) << once;
    EXPECT_EQ(again->Buddy()->Name(), "Second");
    EXPECT_EQ(again->EventHandlerName("OnClick"), "RootClick");
}

TEST(FormFiles, WriterLeavesOutDefaultsAndUnstoredValues) {
    TTestWidget root(nullptr);
    root.SetName("Plain");
    // Has a value on purpose, so that only Stored(false) can keep it out.
    root.SetSecret("never written");
    // Twice (6) has no setter: a file could not give it back, so it is not written.
    EXPECT_EQ(WriteComponentText(root), "object Plain: TTestWidget\nend\n");

    root.SetCount(0);             // differs from its default 3
    root.SetOptions({});          // the empty set differs from [toBold]
    root.SetActive(true);         // equals its default
    // Only the changed part of the pen is written, as a dotted name; its Shape still has the
    // default.
    root.Pen()->SetWidth(2);
    EXPECT_EQ(WriteComponentText(root),
              "object Plain: TTestWidget\n"
              "  Count = 0\n"
              "  Options = []\n"
              "  Pen.Width = 2\n"
              "end\n");
}

TEST(FormFiles, WriterQuotesAndEscapesStrings) {
    struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"", "''"},
        {"plain", "'plain'"},
        {"it's", "'it''s'"},
        {"a\r\nb", "'a'#13#10'b'"},
        {"\tx", "#9'x'"},
        {"caf\xC3\xA9", "'caf\xC3\xA9'"},
        {"a\xFF\xC3", "'a\xFF\xC3'"},  // bytes that start no character stay bytes
    };
    // A quote is doubled inside the quotes, while a control character leaves them and becomes #
    // with its code: a line break gives 'a'#13#10'b'. An empty string is still a pair of quotes.
    for (auto& c : cases) EXPECT_EQ(FormQuoteString(c.value), c.written) << c.value;
}

TEST(FormFiles, StringsThatAreNotUtf8ReadBackByteForByte) {
    TTestWidget root(nullptr);
    root.SetName("Bytes");
    // FF and FE never occur in UTF-8, 80 continues a character that never began, C3 is followed by
    // a bracket instead of its second byte, and E2 82 lacks its third. The last two bytes are a
    // valid character, so broken and whole ones have to get through together.
    const std::string caption = "Text\xFF\xFE|\x80\xC3(\xE2\x82\r\n\xC3\xA9";
    root.SetCaption(caption);
    const std::string once = WriteComponentText(root);
    auto again = Read(once);
    EXPECT_EQ(again->Caption(), caption);
    EXPECT_EQ(WriteComponentText(*again), once);
}

TEST(FormFiles, MalformedInputRaisesReadErrorWithTheLine) {
    // Each row gives a text, the line to be named and a part of the message. A reference is
    // resolved at the end of the read, yet its error names the line where it stands. Limits are
    // passed by one: 256 for Level, 2147483648 for Count and $8000000000000000, which is 2 to the
    // power of 63, for Serial. The row with the PNG signature ends at its first zero byte, as the
    // text is a C string.
    struct {
        const char* text;
        int line;
        const char* reason;
    } cases[] = {
        {"object A: TNoSuchClass\nend\n", 1, "Class TNoSuchClass not found"},
        {"object A: TTestWidget\n  Nope = 1\nend\n", 2, "Property Nope does not exist in TTestWidget"},
        {"object A: TTestWidget\n  Count = 'x'\nend\n", 2, "an integer expected"},
        {"object A: TTestWidget\n  Level = 256\nend\n", 2, "out of range"},
        {"object A: TTestWidget\n  Shape = tsOval\nend\n", 2, "not a value of TTestShape"},
        {"object A: TTestWidget\n  Options = [toBold, toNope]\nend\n", 2, "not a value of TTestOption"},
        {"object A: TTestWidget\n  Active = 1\nend\n", 2, "True or False"},
        {"object A: TTestWidget\n  Caption = 'open\nend\n", 2, "Unterminated string"},
        {"object A: TTestWidget\n  Count = 1\n", 3, "'end' expected but end of file found"},
        {"object A: TTestWidget\n  Buddy = Missing\nend\n", 2, "Component 'Missing' for Buddy not found"},
        {"object A: TTestWidget\n  Pen.Nope = 1\nend\n", 2, "Property Pen.Nope does not exist in TTestWidget (TTestPen has no Nope)"},
        {"object A: TTestWidget\n  Pan.Width = 1\nend\n", 2, "Property Pan does not exist in TTestWidget"},
        {"object A: TTestWidget\n  Caption.Size = 1\nend\n", 2,
         "Property Caption.Size does not exist in TTestWidget (Caption has no sub-properties)"},
        {"object A: TTestWidget\n  Items = <\n    item\n      Size = 1\n    end>\nend\n", 4,
         "Property Size does not exist in TTestItem"},
        {"object A: TTestWidget\n  object B: TTestWidget\n    object C: TTestWidget\n    end\n  end\nend\n", 3,
         "C (TTestWidget) cannot be a child of B (TTestWidget)"},
        {"object A: TTestWidget\n  OnClick = Handler\nend\n", 2, "Event handler 'Handler' for OnClick not found"},
        {"object A: TTestWidget\n  Data = {0G}\nend\n", 2, "in binary data"},
        {"object A: TTestWidget\n  Count = 1\x01\nend\n", 2, "Invalid character #1"},
        {"object A: TTestWidget\n  object B: TTestWidget\n  end\n  object B: TTestWidget\n  end\nend\n", 4,
         "A component named B already exists"},
        {"object A: TTestWidget\n  object 1B: TTestWidget\n  end\nend\n", 2, "Invalid number"},
        {"object A: TTestWidget\n  Caption = 'x' +\nend\n", 3, "String expected after '+'"},
        {"object A: TTestWidget\nend\ntrailing\n", 3, "Text after the final 'end'"},
        {"\x89PNG\r\n\x1a\n\x00\x00", 1, "Invalid character"},
        // Numbers past what a property, or 64 bits, can hold.
        {"object A: TTestWidget\n  Tag = -$8000000000000000\nend\n", 2, "out of range for Tag"},
        {"object A: TTestWidget\n  Count = 2147483648\nend\n", 2, "out of range for Count"},
        {"object A: TTestWidget\n  Count = -$80000001\nend\n", 2, "out of range for Count"},
        {"object A: TTestWidget\n  Serial = $8000000000000000\nend\n", 2, "Integer out of range: $8000000000000000"},
        {"object A: TTestWidget\n  Serial = -$8000000000000001\nend\n", 2, "Integer out of range"},
        {"object A: TTestWidget\n  Serial = $10000000000000000\nend\n", 2, "Integer out of range"},
        {"object A: TTestWidget\n  Serial = 9223372036854775808\nend\n", 2, "Integer out of range"},
        {"object A: TTestWidget\n  Serial = -9223372036854775809\nend\n", 2, "Integer out of range"},
        {"object A: TTestWidget\n  Ratio = 1e999\nend\n", 2, "Number out of range: 1e999"},
        {"object A: TTestWidget\n  Ratio = -1.5e-999\nend\n", 2, "Number out of range"},
    };
    for (auto& c : cases) {
        try {
            TFormReadOptions none;  // no resolver: handler names are errors
            Read(c.text, none);
            // Unlike FAIL, this does not leave the function, so the remaining rows still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const EReadError& e) {
            std::string msg = e.Message();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(msg.rfind("Line " + std::to_string(c.line) + ": ", 0), 0u) << msg;
            EXPECT_NE(msg.find(c.reason), std::string::npos) << msg;
        }
    }
}

TEST(FormFiles, IntegerLiteralsReachBothEndsOfTheirType) {
    // The lowest value has the magnitude 9223372036854775808, one more than the highest, so a
    // literal cannot be refused before its sign has been taken into account.
    struct {
        const char* literal;
        std::int64_t value;
    } cases[] = {
        {"-$8000000000000000", INT64_MIN},
        {"-9223372036854775808", INT64_MIN},
        {"$7FFFFFFFFFFFFFFF", INT64_MAX},
        {"+9223372036854775807", INT64_MAX},
        {"-$1", -1},
    };
    for (auto& c : cases) {
        auto read = Read(std::string("object A: TTestWidget\n  Serial = ") + c.literal + "\nend\n");
        EXPECT_EQ(read->Serial(), c.value) << c.literal;
    }
    // A 32-bit pattern still reads into a signed 32-bit property.
    auto tagged = Read("object A: TTestWidget\n  Tag = $FFFFFFFF\nend\n");
    // As a number $FFFFFFFF is 4294967295, too large for 32 signed bits; taken as a bit pattern it
    // is -1.
    EXPECT_EQ(tagged->Tag(), -1);
}

TEST(FormFiles, AFailedReadIntoAnExistingRootLeavesNothingBehind) {
    // Both faults come after Fresh has been created: one is a reference that cannot be resolved,
    // the other a child inside a child, which this class does not allow. So there is something to
    // undo.
    const char* faults[] = {
        "object Root: TTestWidget\n  object Fresh: TTestWidget\n    Buddy = Nowhere\n  end\nend\n",
        "object Root: TTestWidget\n  object Fresh: TTestWidget\n    object Inner: TTestWidget\n    end\n  end\nend\n",
    };
    for (const char* bad : faults) {
        TTestWidget root(nullptr);
        root.SetName("Root");
        // Owned by the root, which frees it; it has to survive the failed read.
        auto* kept = new TTestWidget(&root);
        kept->SetName("Kept");
        EXPECT_THROW(ReadComponentTextInto(bad, &root), EReadError) << bad;
        EXPECT_EQ(root.ComponentCount(), 1) << bad;
        EXPECT_EQ(root.FindComponent("Fresh"), nullptr);
        EXPECT_FALSE(root.Loading());
    }
}

TEST(FormFiles, NumbersAFileCannotHoldAreRefusedByTheWriter) {
    const struct {
        double value;
        const char* words;
    } cases[] = {{std::nan(""), "NaN"}, {HUGE_VAL, "Infinity"}, {-HUGE_VAL, "-Infinity"}};
    for (const auto& c : cases) {
        // The sample gives the root its name, which the message has to contain along with the
        // property, so that the value can be found in a large form.
        auto root = Read(kFullForm);
        root->SetRatio(c.value);
        try {
            WriteComponentText(*root);
            ADD_FAILURE() << c.words << " was written";
        } catch (const EWriteError& e) {
            EXPECT_EQ(e.Message(), std::string("Root.Ratio is ") + c.words + ", which a form file cannot hold");
        }
        // A description for inspection shows what is there.
        EXPECT_NE(DescribeComponentTree(*root).find(std::string("Ratio = ") + c.words + "\n"), std::string::npos);
    }
}

TEST(FormFiles, AHandlerAssignedInCodeIsWrittenOnlyOnceNamed) {
    auto root = Read(kFullForm);
    auto* first = As<TTestWidget>(root->FindComponent("First"));
    int clicks = 0;
    // Sets the function alone. The writer stores handlers by name, so it has nothing to write for
    // this one and has to refuse rather than drop it.
    first->OnClick = [&](TObject*) { ++clicks; };
    try {
        WriteComponentText(*root);
        FAIL() << "a handler without a name was written";
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.Message().rfind("First.OnClick has a handler without a name; give it one", 0), 0u) << e.Message();
    }
    EXPECT_NE(DescribeComponentTree(*root).find("OnClick = (assigned in code)"), std::string::npos);

    first->SetEventHandlerName("OnClick", "FirstClick");
    std::string text = WriteComponentText(*root);
    EXPECT_NE(text.find("    OnClick = FirstClick\n"), std::string::npos) << text;
    // Reading the text back needs a table that knows both names. The old and the new handler share
    // the counter, but only the new one is called, so one click is expected.
    TEventTable events;
    events.Add("RootClick", TNotifyEvent([](TObject*) {}));
    events.Add("FirstClick", TNotifyEvent([&](TObject*) { ++clicks; }));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto again = Read(text, options);
    auto* firstAgain = As<TTestWidget>(again->FindComponent("First"));
    ASSERT_TRUE(firstAgain->OnClick);
    firstAgain->OnClick(firstAgain);
    EXPECT_EQ(clicks, 1);

    // A name without a handler writes nothing: the event is empty.
    first->OnClick = nullptr;
    EXPECT_EQ(WriteComponentText(*root).find("FirstClick"), std::string::npos);
}

TEST(FormFiles, HandlerNamesAreIdentifiersOfPublishedEvents) {
    TTestWidget w(nullptr);
    // An unknown name and a published property that is no event are refused alike.
    EXPECT_THROW(w.SetEventHandlerName("OnNothing", "Handler"), EComponentError);
    EXPECT_THROW(w.SetEventHandlerName("Caption", "Handler"), EComponentError);
    // A dot may join identifiers, as in Form1.Click, but each part has to be one: an empty part or
    // a leading digit is refused.
    for (const char* bad : {"two words", "1st", "Form1.", "a'b", "Form1..Click"})
        EXPECT_THROW(w.SetEventHandlerName("OnClick", bad), EComponentError) << bad;
    // The event is found regardless of upper and lower case.
    w.SetEventHandlerName("onclick", "Form1.Click");
    EXPECT_EQ(w.EventHandlerName("OnClick"), "Form1.Click");
    w.SetEventHandlerName("OnClick", "");
    EXPECT_EQ(w.EventHandlerName("OnClick"), "");
}

TEST(FormFiles, TheLibraryKnowsTheNamesOfItsOwnClasses) {
    auto names = LibraryClassNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Looks only at neighbours, so it proves there are no duplicates only because the list is
    // sorted.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // This program links the whole library: every name on the list is registered.
    for (std::string_view n : names) EXPECT_NE(GetClass(n), nullptr) << n;
    for (const char* own : {"TDataModule", "TButton", "TKELGauge", "TMenuItem", "TKELTimer32"})
        EXPECT_NE(std::find(names.begin(), names.end(), own), names.end()) << own;
    // A class of the test program itself is not one of the library's.
    EXPECT_EQ(std::find(names.begin(), names.end(), "TTestWidget"), names.end());
    EXPECT_EQ(ClassNotFoundMessage("TNoSuchWidget"), "Class TNoSuchWidget not found");
}

TEST(FormFiles, AFailedReadIntoAnExistingRootKeepsItsProperties) {
    int oldClicks = 0;
    TEventTable events;
    events.Add("OldClick", TNotifyEvent([&](TObject*) { ++oldClicks; }));
    events.Add("RootClick", TNotifyEvent([](TObject*) {}));
    TFormReadOptions options;
    options.Resolver = events.Resolver();
    auto root = Read(R"(object Root: TTestWidget
  Count = 7
  Caption = 'before'
  Pen.Width = 2
  Buddy = Kept
  Lines = (
    'old')
  Items = <
    item
      Caption = 'old item'
    end>
  Data = {AA}
  Notes.Strings = (
    'old note')
  OnClick = OldClick
  object Kept: TTestWidget
  end
end
)",
                     options);
    // The written text serves as a snapshot of the stored properties and children in a single
    // string.
    const std::string before = WriteComponentText(*root);
    TComponent* kept = root->FindComponent("Kept");

    // The full form sets every root property before it fails: on one more
    // root property, in a child, and on a reference resolved at the end.
    const std::string full = kFullForm;
    // Splits the sample between the root's own properties and its first child, so a line put there
    // comes after all the others have been set.
    const std::size_t children = full.find("  object First");
    // The 16 characters replaced are the four spaces and Buddy = Root, which first occurs inside
    // First. A changed sample has to keep that line, or find gives npos and replace throws.
    const std::string cases[] = {
        full.substr(0, children) + "  Shape = tsOval\n" + full.substr(children),
        std::string(full).replace(full.find("    Buddy = Root"), 16, "    Shape = tsOval"),
        std::string(full).replace(full.find("    Buddy = Root"), 16, "    Buddy = Nowhere"),
    };
    for (const std::string& bad : cases) {
        EXPECT_THROW(ReadComponentTextInto(bad, root.get(), options), EReadError) << bad;
        EXPECT_EQ(WriteComponentText(*root), before) << bad;
        // Compares the pointer: the same component has to be there, not a new one called Kept.
        EXPECT_EQ(root->Buddy(), kept);
        EXPECT_EQ(root->ComponentCount(), 1);
        EXPECT_FALSE(root->Loading());
        // The counter is shared by all the rounds, so each starts it from zero.
        oldClicks = 0;
        root->OnClick(root.get());
        EXPECT_EQ(oldClicks, 1) << "the handler bound before the read";
    }
    // The same file without the fault reads in.
    ReadComponentTextInto(full, root.get(), options);
    EXPECT_EQ(root->Count(), -12);
    EXPECT_EQ(root->EventHandlerName("OnClick"), "RootClick");
}

TEST(FormFiles, LoadingAFileThatCannotBeReadNamesIt) {
    // The process id keeps test runs at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("tamarin-unread-" + std::to_string(::getpid()));
    // A folder with the name of a form file. Opening a folder can succeed where reading it fails,
    // so this is a different path to the error than a missing file.
    std::filesystem::create_directories(dir / "folder.tfm");
    for (const std::string path : {(dir / "missing.tfm").string(), (dir / "folder.tfm").string()}) {
        try {
            // The result belongs to the caller, so a load that wrongly succeeds is freed before
            // the failure is reported.
            delete LoadFormFile(path, nullptr, AnyHandler());
            ADD_FAILURE() << "loaded " << path;
        } catch (const EFOpenError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(FormFiles, LoadingAFileWithoutReadPermissionNamesIt) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root, which reads a file whatever its permission bits say";
    auto dir = std::filesystem::temp_directory_path() / ("tamarin-locked-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "Locked.tfm").string();
    std::ofstream(path) << "object Locked: TTestWidget\nend\n";
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    try {
        delete LoadFormFile(path, nullptr, AnyHandler());
        ADD_FAILURE() << "loaded " << path;
    } catch (const EFOpenError& e) {
        EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
    }
    // Removing a file needs rights on its folder, not on the file, so the missing permission bits
    // do not get in the way.
    std::filesystem::remove_all(dir);
}

TEST(FormFiles, TruncatedAndMutatedFilesNeverCrash) {
    std::string text = kFullForm;
    // Tries every prefix, from the empty text to one byte short of the whole. Each may read or
    // raise EReadError; any other exception fails the test.
    for (std::size_t n = 0; n < text.size(); ++n) {
        try {
            Read(text.substr(0, n));
        } catch (const EReadError&) {
        }
    }
    // Deterministic byte flips over the whole file.
    unsigned seed = 12345;
    for (int round = 0; round < 400; ++round) {
        std::string mutated = text;
        for (int k = 0; k < 3; ++k) {
            // The arithmetic is unsigned, so overflow simply wraps round, and the fixed seed makes
            // a failure repeat. The higher bits choose the position and the new byte, because the
            // low bits of such a generator repeat after few steps.
            seed = seed * 1103515245u + 12345u;
            mutated[(seed >> 8) % mutated.size()] = char(seed >> 24);
        }
        try {
            Read(mutated);
        } catch (const EReadError&) {
        }
    }
}

TEST(FormFiles, AReferenceToAnUnnamedComponentIsLeftOut) {
    auto root = Read("object Root: TTestWidget\n  object TTestWidget\n  end\nend\n");
    // Reached by index, since there is no name to look it up by.
    auto* unnamed = dynamic_cast<TTestWidget*>(root->Components(0));
    ASSERT_TRUE(unnamed && unnamed->Name().empty());
    root->SetBuddy(unnamed);
    const std::string text = WriteComponentText(*root);
    // A reference is stored as the name of its target. With no name the line is left out, and
    // reading back gives null instead of an error.
    EXPECT_EQ(text.find("Buddy"), std::string::npos) << text;
    EXPECT_EQ(Read(text)->Buddy(), nullptr);
}

TEST(FormFiles, AbsurdNestingIsRefused) {
    std::string text;
    // Descending without a limit could use up the stack. The expected message is about the depth,
    // although a child inside a child already breaks a rule of this class, so the limit has to act
    // first.
    for (int i = 0; i < 5000; ++i) text += "object TTestWidget\n";
    for (int i = 0; i < 5000; ++i) text += "end\n";
    try {
        Read(text);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_NE(std::string(e.Message()).find("Nesting too deep"), std::string::npos);
    }
}

TEST(FormFiles, SaveAndLoadThroughAFile) {
    const tamarin::testing::TScratchFolder scratch;
    auto root = Read(kFullForm);
    std::string path = scratch.File("Root.tfm");
    SaveFormFile(path, *root);
    std::unique_ptr<TComponent> loaded(LoadFormFile(path, nullptr, AnyHandler()));
    // The two trees share no objects, so their written texts are compared in place of the trees
    // themselves.
    EXPECT_EQ(WriteComponentText(*loaded), WriteComponentText(*root));
}
