#pragma once
// Small helpers for building gallery pages.
#include <string>

#include "host/vcl/Forms.h"
#include "host/stdctrls/StdLabel.h"

namespace tamarin::gallery {

// A control of class T on parent (owned by the form), at the given bounds.
template <class T>
T* Put(TForm& form, TWinControl* parent, int x, int y, int w, int h) {
    auto* c = new T(&form);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    return c;
}
template <class T>
T* Put(TForm& form, int x, int y, int w, int h) {
    return Put<T>(form, &form, x, y, w, h);
}

// A control put as above, with its caption (or text).
template <class T>
T* Captioned(TForm& form, TWinControl* parent, int x, int y, int w, int h, const std::string& caption) {
    T* c = Put<T>(form, parent, x, y, w, h);
    c->SetCaption(caption);
    return c;
}
template <class T>
T* Captioned(TForm& form, int x, int y, int w, int h, const std::string& caption) {
    return Captioned<T>(form, &form, x, y, w, h, caption);
}

// A plain caption above a group of controls.
inline TLabel* Note(TForm& form, TWinControl* parent, int x, int y, const std::string& text) {
    auto* label = Put<TLabel>(form, parent, x, y, 0, 0);
    label->SetCaption(text);
    return label;
}
inline TLabel* Note(TForm& form, int x, int y, const std::string& text) { return Note(form, &form, x, y, text); }

}  // namespace tamarin::gallery
