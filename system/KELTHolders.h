#pragma once
// Components that keep lines of text in the form file for application code:
// TKELStringHolder (an empty list to fill) and TKELJokeHolder (a list that
// starts with 62 one-line jokes, with a random pick).
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"

namespace tamarin {

class TKELStringHolder : public TKELComponent {
    TAMARIN_CLASS(TKELStringHolder, TKELComponent)
public:
    explicit TKELStringHolder(TComponent* AOwner);
    TStrings* Items() const { return FItems.get(); }
    // Copies the lines; later changes to Value do not reach the holder.
    void SetItems(TStrings* Value) { FItems->Assign(Value); }

private:
    std::unique_ptr<TStringList> FItems = std::make_unique<TStringList>();
};

class TKELJokeHolder : public TKELComponent {
    TAMARIN_CLASS(TKELJokeHolder, TKELComponent)
public:
    static constexpr int DefaultJokeCount = 62;

    explicit TKELJokeHolder(TComponent* AOwner);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }

    // A line picked at random, the generator seeded from the clock on every
    // call (so two calls within one tick give the same line); empty for an
    // empty list.
    std::string Getany() const;
    // The line at Index; empty outside 0 .. Count - 1.
    std::string Getone(int Index) const;

private:
    std::unique_ptr<TStringList> FItems = std::make_unique<TStringList>();
};

}  // namespace tamarin
