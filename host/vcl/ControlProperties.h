/*
 * Maps property and event names to the TPublished calls that register them for a control class.
 * PublishControlProperties takes the names in the caller's order and hands each to
 * PublishControlProperty, which compares it with one literal after another and registers the first
 * match with its accessors and, where it has them, its default, type name and stored rule. Names
 * that belong to windowed controls are tried only when the class derives from TWinControl. A name
 * that matches nothing ends the registration with EInvalidOperation.
 */
#pragma once
// Publishing the standard control properties and events. TControl itself
// publishes only Left, Top, Width, Height, Cursor and Hint; each descendant
// publishes the others it offers, in its own order, through this one place
// so that every class gets the same classic defaults and stored rules:
//
//   TAMARIN_REGISTER_CLASS(TMyPanel) {
//       PublishControlProperties(published, {"Align", "Caption", "Color", "Font", "OnClick"});
//   }
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "host/vcl/WinControl.h"

namespace tamarin {

// The class is a template parameter, so the set of valid names is settled per class. The
// comparison is exact, including case: "Align" is found, while "align" runs through the whole
// chain and throws. A new property goes in as one more branch, ahead of the if constexpr part when
// TControl has its accessors, inside it when they belong to TWinControl.
template <class C>
void PublishControlProperty(TPublished<C>& published, std::string_view name) {
    // The accessors below are members of TControl, so a class outside that family is turned away
    // at compile time.
    static_assert(std::is_base_of_v<TControl, C>);
    auto is = [&](std::string_view n) { return name == n; };
    if (is("Align")) published.add("Align", &TControl::Align, &TControl::SetAlign).Default(alNone);
    else if (is("Caption")) published.add("Caption", &TControl::Caption, &TControl::SetCaption).Type("TCaption");
    else if (is("Text")) published.add("Text", &TControl::Text, &TControl::SetText).Type("TCaption");
    else if (is("Color"))
        published.add("Color", &TControl::Color, &TControl::SetColor).Default(clWindow).Stored(&TControl::IsColorStored);
    else if (is("Enabled")) published.add("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    else if (is("Font")) published.add("Font", &TControl::Font).Stored(&TControl::IsFontStored);
    else if (is("ParentColor"))
        published.add("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    else if (is("ParentFont")) published.add("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    else if (is("ParentShowHint"))
        published.add("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
    else if (is("PopupMenu")) published.add("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    else if (is("ShowHint"))
        published.add("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored);
    else if (is("Visible")) published.add("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    else if (is("OnClick")) published.event("OnClick", &TControl::OnClick);
    else if (is("OnDblClick")) published.event("OnDblClick", &TControl::OnDblClick);
    else if (is("OnMouseDown")) published.event("OnMouseDown", &TControl::OnMouseDown).Type("TMouseEvent");
    else if (is("OnMouseMove")) published.event("OnMouseMove", &TControl::OnMouseMove).Type("TMouseMoveEvent");
    else if (is("OnMouseUp")) published.event("OnMouseUp", &TControl::OnMouseUp).Type("TMouseEvent");
    else if (is("DragCursor"))
        published.add("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    else if (is("DragMode")) published.add("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
    else if (is("OnDragDrop")) published.event("OnDragDrop", &TControl::OnDragDrop).Type("TDragDropEvent");
    else if (is("OnDragOver")) published.event("OnDragOver", &TControl::OnDragOver).Type("TDragOverEvent");
    else if (is("OnEndDrag")) published.event("OnEndDrag", &TControl::OnEndDrag).Type("TEndDragEvent");
    else if (is("OnStartDrag")) published.event("OnStartDrag", &TControl::OnStartDrag).Type("TStartDragEvent");
    else if (is("OnResize")) published.event("OnResize", &TControl::OnResize);
    else if constexpr (std::is_base_of_v<TWinControl, C>) {
        // This block is compiled only for classes derived from TWinControl. With "TabStop" a
        // windowed class gets the property here, while a class that derives from TControl alone
        // lands in the last else and throws.
        if (is("TabOrder")) published.add("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
        else if (is("TabStop")) published.add("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).Default(false);
        else if (is("Ctl3D"))
            published.add("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true).Stored(&TWinControl::IsCtl3DStored);
        else if (is("ParentCtl3D"))
            published.add("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D).Default(true);
        else if (is("OnEnter")) published.event("OnEnter", &TWinControl::OnEnter);
        else if (is("OnExit")) published.event("OnExit", &TWinControl::OnExit);
        else if (is("OnKeyDown")) published.event("OnKeyDown", &TWinControl::OnKeyDown).Type("TKeyEvent");
        else if (is("OnKeyPress")) published.event("OnKeyPress", &TWinControl::OnKeyPress).Type("TKeyPressEvent");
        else if (is("OnKeyUp")) published.event("OnKeyUp", &TWinControl::OnKeyUp).Type("TKeyEvent");
        else throw EInvalidOperation("No standard control property " + std::string(name));
    } else
        throw EInvalidOperation("No standard control property " + std::string(name));
}

// Registers in list order, so the order of the names is the order of the calls on published. An
// empty list adds nothing. When a name throws, those before it have already been added and those
// after it are not tried.
template <class C>
void PublishControlProperties(TPublished<C>& published, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) PublishControlProperty(published, n);
}

}  // namespace tamarin
