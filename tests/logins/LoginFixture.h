#pragma once
// What the login tests share: a headless session, a helper that replaces the
// text of one of the login form's edits as a user does (select all, type),
// and a log of a dialog's events in the order they fire.
#include <gtest/gtest.h>

#include <string>

#include "host/backend/headless/HeadlessBackend.h"
#include "tests/support/FormFixture.h"

namespace tamarin::testing {

class LoginTest : public VclTest {
protected:
    // Focuses the edit named name, selects its text and types text over it.
    static void Retype(THeadlessDialog& d, const std::string& name, std::string_view text) {
        d.TypeInto(name, "");
        d.Keys("Ctrl+A");
        if (text.empty()) d.Keys("Delete");
        else d.Type(text);
    }
    // Logs each of the named events of a login dialog as its name.
    template <class D>
    void LogEvents(D& dialog) {
        dialog.OnOk = [this](TObject*) { FLog.push_back("Ok"); };
        dialog.OnCancel = [this](TObject*) { FLog.push_back("Cancel"); };
        dialog.OnRightPassword = [this](TObject*) { FLog.push_back("Right"); };
        dialog.OnWrongPassword = [this](TObject*) { FLog.push_back("Wrong"); };
        dialog.AfterRetries = [this](TObject*) { FLog.push_back("AfterRetries"); };
    }
};

}  // namespace tamarin::testing
