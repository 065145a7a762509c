/*
 * Implements two list-holding components, one that starts empty and one that the constructor fills
 * from a built-in table. The table is merely the starting content: Getany and Getone read the
 * component's own FItems, so lines that were added, removed or assigned later count and the table
 * is not consulted again. Both classes publish their list as Items, with a getter that hands out
 * the live list and a setter that copies into it.
 */
#include "system/KELTHolders.h"

#include <array>
#include <random>

#include "host/core/Clock.h"

namespace tamarin {

namespace {

// The array size comes from DefaultJokeCount, so the constant and the table must change together.
// One string too many does not compile, but one too few compiles and leaves a null pointer at the
// end, which the constructor would hand to Add.
constexpr std::array<const char*, TKELJokeHolder::DefaultJokeCount> kJokes = {
    "My spreadsheet asked for a raise, so I gave it another row.",
    "The printer jammed again; it says it is just not a morning paper.",
    "I defragmented my desk drawer and found three pens and a floppy feeling.",
    "The backup tape and the hard disk argue about who remembers things better.",
    "My keyboard lost its space bar and now every sentence feelscrowded.",
    "The mouse pad asked for a holiday; it is tired of being pushed around.",
    "Our server room is so cold that the fans asked for scarves.",
    "The compiler read my code twice and still did not get the point.",
    "I taught my laptop to sit; now it only goes to sleep.",
    "The screen saver works harder than anyone else in this office.",
    "My code compiled on the first try, so I checked whether the computer was on.",
    "The new monitor is so wide that I need a second coffee to reach the clock.",
    "The cable drawer is where tidy plans go to get tangled.",
    "Our help desk solved my problem by asking me to describe it slowly.",
    "The progress bar said one minute left for an hour; it is an optimist.",
    "My password expired, and so did my patience.",
    "The scanner only copies my bad side.",
    "I put my bugs in a jar, and the jar threw an exception.",
    "The calculator went to a party and was the life of the sum.",
    "My program runs faster since I stopped watching it.",
    "The cursor blinks because it cannot believe what I type.",
    "Our modem hums a tune while it thinks about connecting.",
    "The undo button is my favourite colleague.",
    "I asked the database for a date; it returned null.",
    "The loop never ended, so we called it a career.",
    "The manual said plug and play; I plugged, and it played dead.",
    "My disk is full of things I will sort out tomorrow.",
    "The robot vacuum mapped the house and filed a complaint about the socks.",
    "Every variable I name temp stays for years.",
    "The little fan in my computer has big ambitions and a loud voice.",
    "My inbox and my laundry basket compete to stay full.",
    "The error message was so polite that I almost believed it was my fault.",
    "The beta version had so many features that nobody found the bugs.",
    "I told the router to relax, and it reset itself.",
    "My desktop has so many icons that the wallpaper moved out.",
    "The battery meter and I both lose energy by four in the afternoon.",
    "Comments in old code are letters from a stranger who knew where I lived.",
    "The meeting about the slow network was held over the slow network.",
    "My tablet is thinner than my excuses for not updating it.",
    "The trash can is the only folder I empty on time.",
    "Our printer prints in three colours: cyan, magenta and out of order.",
    "I named my computer Patience; it never runs out of waiting.",
    "The semicolon left the party early, and everything after it went wrong.",
    "My code is self-documenting; it says help me in every line.",
    "The web page loads so slowly that the news on it is history.",
    "The spell checker has never once lost an argument with me.",
    "I upgraded my memory and now I remember every embarrassing message.",
    "Our test suite passes every time we do not run it.",
    "The pixel was so small that it never got the full picture.",
    "My toaster has more processing power than the first moon ship, and still burns the bread.",
    "The shortcut keys took the long way round.",
    "The new software is intuitive once someone explains it for an afternoon.",
    "The sticky note on my screen holds the only plan that ever worked.",
    "My phone autocorrected lunch to launch, and the meeting took off.",
    "The hourglass cursor is the office's most honest clock.",
    "I wrote a program to organise my week; it scheduled itself for Friday.",
    "The file was so big that it needed its own postcode.",
    "Our firewall is so strict that it blocks the good ideas too.",
    "The server crashed gently; it wanted to lie down.",
    "My bug report was closed as working as intended, which was news to everyone.",
    "The keyboard's favourite key is escape, and I understand why.",
    "Turning it off and on again: the oldest cure in the book, and the book was rebooted too.",
};

}  // namespace

// The list is created by the initialiser of FItems, so Items can be used as soon as the
// constructor returns.
TKELStringHolder::TKELStringHolder(TComponent* AOwner) : TKELComponent(AOwner) {}

// FItems is already built when the body runs, since member initialisers come first. Assigning
// Items afterwards replaces these lines instead of adding to them.
TKELJokeHolder::TKELJokeHolder(TComponent* AOwner) : TKELComponent(AOwner) {
    for (const char* joke : kJokes) FItems->Add(joke);
}

std::string TKELJokeHolder::Getany() const {
    const int count = FItems->Count();
    // This return must come before the distribution is built: with a count of 0 its range would be
    // 0 to -1, which std::uniform_int_distribution does not allow.
    if (count == 0) return {};
    const std::uint64_t tick = Clock().TickCount();
    // seed_seq works on 32-bit values, so the 64-bit tick goes in as its low and high halves. A
    // tick of 5 gives {5, 0}, and 4294967301, which is 2^32 + 5, gives {5, 1}.
    std::seed_seq seed{std::uint32_t(tick), std::uint32_t(tick >> 32)};
    std::mt19937 generator(seed);
    // Both bounds are inclusive, hence count - 1: the 62 starting lines give indexes 0 to 61. The
    // standard does not fix how the distribution maps generator output, so the same tick may pick
    // another line with another standard library.
    std::uniform_int_distribution<int> pick(0, count - 1);
    return FItems->Get(pick(generator));
}

std::string TKELJokeHolder::Getone(int Index) const {
    // The range is tested here so that a bad index never reaches the list. With 62 lines, 0 and 61
    // give a line, while -1 and 62 give an empty string. A caller cannot tell that result from a
    // stored empty line.
    if (Index < 0 || Index >= FItems->Count()) return {};
    return FItems->Get(Index);
}

TAMARIN_REGISTER_CLASS(TKELStringHolder) {
    published.add("Items", &TKELStringHolder::Items, &TKELStringHolder::SetItems);
}

// This registration is separate from the one above because the two holders are siblings under
// TKELComponent and neither inherits the other's Items.
TAMARIN_REGISTER_CLASS(TKELJokeHolder) {
    published.add("Items", &TKELJokeHolder::Items, &TKELJokeHolder::SetItems);
}

}  // namespace tamarin
