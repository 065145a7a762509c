#pragma once
// Reading and writing components as text form files.
//
//   object Form1: TForm
//     Caption = 'It''s here'
//     Font.Style = [fsBold]
//     object Back1: TKELBackground
//       Left = 8
//     end
//   end
#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "host/core/Classes.h"

namespace tamarin {

struct TFormReadOptions {
    // Binds event handler names; without one, a file naming a handler is a read error.
    TEventResolver Resolver;
};

// Creates the root component named by the file (owned by owner), its
// components, assigns every value through the published setters, resolves
// references after the last object, then calls Loaded on every component.
// Raises EReadError "Line N: ..." for any malformed input; nothing created
// is left behind then.
TComponent* ReadComponentText(std::string_view text, TComponent* owner, const TFormReadOptions& options = {});
// Reads into an existing root (its class must match the file's or derive from it).
// A read that fails leaves the root as it was: what the read created is freed
// and every property, handler and collection of the root the file set gets
// its earlier value back (except a collection whose items cannot be assigned).
void ReadComponentTextInto(std::string_view text, TComponent* root, const TFormReadOptions& options = {});
TComponent* LoadFormFile(const std::string& fileName, TComponent* owner, const TFormReadOptions& options = {});

// Writes root and everything under it, each class's properties in their
// published order, leaving out what equals its declared default or is not
// stored. Writing the same tree twice gives the same bytes.
std::string WriteComponentText(const TComponent& root);
void SaveFormFile(const std::string& fileName, const TComponent& root);  // crash-safe

// Why a form file cannot hold child inside parent's object block ("Button1
// (TButton) cannot be a child of Timer1 (TTimer)"), or nothing when it can:
// parent must accept the child (TComponent::AcceptsChildComponent), and the
// root also holds every component without a parent. Reading and writing
// both keep to it.
std::optional<std::string> FormNestingRefusal(const TComponent& parent, const TComponent& child, const TComponent& root);

// The component tree with every property, stored or not, for inspection.
std::string DescribeComponentTree(const TComponent& root);

// A resolver that accepts every handler name and binds a handler doing nothing.
TEventResolver AcceptAnyHandler();

// Handlers by name for TFormReadOptions::Resolver:
//   TEventTable events;
//   events.Add("Button1Click", TNotifyEvent([&](TObject*) { ... }));
class TEventTable {
public:
    template <class Sig>
    void Add(const std::string& name, std::function<Sig> handler) {
        FHandlers[name] = std::any(std::move(handler));
    }
    TEventResolver Resolver() const;

private:
    std::map<std::string, std::any> FHandlers;
};

// Form-file text of one string value ('It''s'#13#10'here').
std::string FormQuoteString(std::string_view s);
// Form-file text of a value of an integer, Boolean, enumeration, set, string
// or float type, as the writer writes it (clBtnFace, alNone, True, [fsBold]);
// empty for the other kinds.
std::string FormValueText(const TTypeInfo& type, const TValue& value);

}  // namespace tamarin
