// Building a class's table: offered properties, promoting them, and the
// checks made when a table is built and sealed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/vcl/Vcl.h"

namespace tamarin {
namespace {

// A class entry built here rather than by a registration, so that a fault
// shows as an exception the test can read.
struct TTrialClass {
    // Info comes before Published, which is built on it. The parent is TControl, so the names the
    // tests can promote or redeclare are those TControl and its ancestors offer or publish.
    TClassInfo Info{"TKELGauge", &TControl::StaticClass()};
    TPublished<TControl> Published{Info};
};

// A class's table begins with its parent's properties, so its own start at the index equal to the
// parent's count. The class must have a parent.
std::vector<std::string> OwnNames(const TClassInfo& cls) {
    std::vector<std::string> names;
    for (std::size_t i = cls.Parent()->Properties().size(); i < cls.Properties().size(); ++i)
        names.push_back(cls.Properties()[i]->Name);
    return names;
}

// Runs the action and returns the message of the EInvalidOperation it throws. Another kind of
// exception passes through and fails the test. When nothing is thrown, the placeholder text makes
// a comparison with the expected message fail readably.
std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EInvalidOperation& e) {
        return e.what();
    }
    return "(no failure)";
}

TEST(Publishing, PromotedPropertiesFollowThePromotersOrderWithWhatTheyWereOfferedWith) {
    TTrialClass trial;
    // The odd spelling is deliberate input: the table keeps showhint as the promoter wrote it,
    // while the lookup of ShowHint below still finds it, since names match without regard to case.
    trial.Published.promote({"Visible", "Align", "showhint"});
    trial.Published.promote("Color").Default(clBtnFace);
    trial.Info.Seal();
    EXPECT_EQ(OwnNames(trial.Info), (std::vector<std::string>{"Visible", "Align", "showhint", "Color"}));
    const TPropInfo* align = trial.Info.FindProperty("Align");
    // No Default call was made for Align here, so alNone can only have come with the offer. Color
    // shows the other case, where the promoter's own default replaces the offered one.
    EXPECT_EQ(*align->Default, TValue(std::int64_t(alNone)));
    EXPECT_TRUE(trial.Info.FindProperty("ShowHint")->StoredFn);  // the stored rule came along
    EXPECT_EQ(*trial.Info.FindProperty("Color")->Default, TValue(std::int64_t(clBtnFace)));
    // The offer itself is untouched, and not in the offering class's table.
    EXPECT_EQ(*TControl::StaticClass().FindOffer("Color")->Default, TValue(std::int64_t(clWindow)));
    EXPECT_EQ(TControl::StaticClass().FindProperty("Color"), nullptr);
    EXPECT_EQ(TControl::StaticClass().FindProperty("Align"), nullptr);
}

TEST(Publishing, AFamilyOffersAnAncestorsOfferAnewWithItsOwnDefault) {
    // TCustomEdit offers TabStop again, starting True, and publishes nothing of it.
    EXPECT_EQ(TCustomEdit::StaticClass().FindProperty("TabStop"), nullptr);
    EXPECT_EQ(*TCustomEdit::StaticClass().FindOffer("TabStop")->Default, TValue(true));
    EXPECT_EQ(*TWinControl::StaticClass().FindOffer("TabStop")->Default, TValue(false));
    // TEdit and TMemo get True from the nearer offer of TCustomEdit, while TGroupBox still has the
    // False that TWinControl offers.
    EXPECT_EQ(*FindClass("TEdit").FindProperty("TabStop")->Default, TValue(true));
    EXPECT_EQ(*FindClass("TMemo").FindProperty("TabStop")->Default, TValue(true));
    EXPECT_EQ(*FindClass("TGroupBox").FindProperty("TabStop")->Default, TValue(false));
    EXPECT_EQ(*FindClass("TPanel").FindProperty("Color")->Default, TValue(std::int64_t(clBtnFace)));
}

TEST(Publishing, AWrongNameFailsAtRegistrationNamingTheClassAndTheProperty) {
    // One faulty registration and the pieces of text its message must hold. Pieces are enough
    // because the first case lists many offered names, of which only the start and the end are
    // checked.
    struct TCase {
        const char* What;
        std::function<void(TTrialClass&)> Register;
        std::vector<std::string> Message;  // fragments the message holds
    };
    const std::vector<TCase> cases = {
        {"a name nobody offers",
         [](TTrialClass& t) { t.Published.promote({"Align", "Colour"}); },
         {"TKELGauge: no property Colour to promote (offered by its ancestors: Caption, Text, Color, ", ", OnResize)"}},
        {"a published name", [](TTrialClass& t) { t.Published.promote("Left"); }, {"TKELGauge: Left is published already"}},
        {"a name promoted twice",
         [](TTrialClass& t) { t.Published.promote({"Align", "align"}); },
         {"TKELGauge: align is published already"}},
        {"redeclaring what is only offered",
         [](TTrialClass& t) { t.Published.redeclare("Color"); },
         {"TKELGauge: no published property Color to redeclare (it is offered: promote it)"}},
        {"offering anew what nobody offers",
         [](TTrialClass& t) { t.Published.offer("Colour"); },
         {"TKELGauge: no property Colour to offer anew"}},
        {"offering a published name",
         [](TTrialClass& t) { t.Published.offer("Left", &TControl::Left, &TControl::SetLeft); },
         {"TKELGauge: Left is published already"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case gets a new class entry. With a shared one, Align promoted by one case would
        // make the next promotion of it fail as published already.
        TTrialClass trial;
        const std::string message = FailureOf([&] { c.Register(trial); });
        for (const std::string& fragment : c.Message) EXPECT_NE(message.find(fragment), std::string::npos) << message;
    }
    // The list holds what is still offered: not what is published already,
    // nor what only windowed controls are offered.
    TTrialClass trial;
    // Caption heads the list of offers in the first case above, so its absence from this message
    // is due to the promotion.
    trial.Published.promote("Caption");
    const std::string message = FailureOf([&] { trial.Published.promote("Colour"); });
    EXPECT_EQ(message.find("Caption"), std::string::npos) << message;
    EXPECT_EQ(message.find("TabOrder"), std::string::npos) << message;
}

TEST(Publishing, SealingRefusesADefaultItsTypeCannotHold) {
    struct TCase {
        // The message is compared whole here, so the class, the property, the value and the
        // permitted range must all be right. For example, 40000 is past 32767, the top of
        // TCursor's range.
        const char* What;
        std::function<void(TTrialClass&)> Register;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {"an enumeration default past its values", [](TTrialClass& t) { t.Published.promote("Align").Default(42); },
         "TKELGauge: property Align: the default 42 is outside TAlign (0..5)"},
        {"an integer default past its type's range", [](TTrialClass& t) { t.Published.redeclare("Cursor").Default(40000); },
         "TKELGauge: property Cursor: the default 40000 is outside TCursor (-32768..32767)"},
        {"a colour default that is no colour", [](TTrialClass& t) { t.Published.promote("Color").Default(true); },
         "TKELGauge: property Color: the default is not a value of TColor"},
        {"a Boolean default that is a number", [](TTrialClass& t) { t.Published.promote("Visible").Default(1); },
         "TKELGauge: property Visible: the default is not a value of Boolean"},
        {"an integer default that is text", [](TTrialClass& t) { t.Published.redeclare("Width").Default("wide"); },
         "TKELGauge: property Width: the default is not a value of Integer"},
        {"a default for a sub-object", [](TTrialClass& t) { t.Published.promote("Font").Default(0); },
         "TKELGauge: property Font: a TFont property takes no default"},
        {"a misfit in what the class offers", [](TTrialClass& t) { t.Published.offer("DragMode").Default(7); },
         "TKELGauge: property DragMode: the default 7 is outside TDragMode (0..1)"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TTrialClass trial;
        // Registration runs outside FailureOf: a misfit must be accepted at this point and refused
        // only by Seal. This also holds for DragMode, which is only offered and never published by
        // the trial class.
        c.Register(trial);
        EXPECT_EQ(FailureOf([&] { trial.Info.Seal(); }), c.Message);
    }
}

TEST(Publishing, ASetDefaultStaysWithinItsElements) {
    TClassInfo info("TDialogForm", &TCustomForm::StaticClass());
    TPublished<TCustomForm> published(info);
    // Each element of a set has the bit of its ordinal, so shifting 1 by 4 claims an element with
    // ordinal 4, which TBorderIcon does not have.
    published.add("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons::FromBits(std::uint64_t(1) << 4));
    EXPECT_EQ(FailureOf([&] { info.Seal(); }), "TDialogForm: property BorderIcons: the default holds values outside TBorderIcon");

    // The same property with real elements must seal, which shows that the refusal above comes
    // from the stray bit and not from the way the property is added.
    TClassInfo fits("TDialogForm", &TCustomForm::StaticClass());
    TPublished<TCustomForm> fitting(fits);
    fitting.add("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons).Default(TBorderIcons{biSystemMenu, biHelp});
    EXPECT_NO_THROW(fits.Seal());
}

// Runs from w00 to w64, which is 65 values and so one more than a set can hold.
TAMARIN_ENUM(TWideChoice, w00, w01, w02, w03, w04, w05, w06, w07, w08, w09, w10, w11, w12, w13, w14, w15, w16, w17, w18,
             w19, w20, w21, w22, w23, w24, w25, w26, w27, w28, w29, w30, w31, w32, w33, w34, w35, w36, w37, w38, w39, w40,
             w41, w42, w43, w44, w45, w46, w47, w48, w49, w50, w51, w52, w53, w54, w55, w56, w57, w58, w59, w60, w61, w62,
             w63, w64)

TEST(Publishing, ASetHoldsAtMost64Values) {
    // TAMARIN_SET(TWideChoices, TWideChoice) would not compile.
    static_assert(!detail::FitsInSet<TWideChoice>());
    static_assert(detail::FitsInSet<TBorderIcon>());
    // The null pointer is never read; its type alone picks which enumeration's table is returned.
    EXPECT_EQ(TamarinTypeInfo(static_cast<TWideChoice*>(nullptr)).Names.size(), 65u);
    // The same limit is checked at run time for a set type that is built by a direct call and not
    // through the macro.
    EXPECT_EQ(FailureOf([] { TTypeInfo::SetOf("TWideChoices", TamarinTypeInfo(static_cast<TWideChoice*>(nullptr))); }),
              "Set type TWideChoices: TWideChoice has 65 values; a set holds at most 64");
    // Exactly 64 names, f00 to f63, is the largest enumeration that must still be accepted.
    const TTypeInfo widest = TTypeInfo::Enumeration("TFull", "f00, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, "
                                                    "f12, f13, f14, f15, f16, f17, f18, f19, f20, f21, f22, f23, f24, f25, "
                                                    "f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39, "
                                                    "f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, "
                                                    "f54, f55, f56, f57, f58, f59, f60, f61, f62, f63");
    ASSERT_EQ(widest.Names.size(), 64u);
    // The set type keeps the address of its element type and not a copy, so the enumeration's
    // table must outlive it.
    EXPECT_EQ(TTypeInfo::SetOf("TFulls", widest).Element, &widest);
}

}  // namespace
}  // namespace tamarin
