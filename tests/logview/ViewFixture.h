#pragma once
// What the log window and text viewer tests share: a headless session, a
// scratch folder, the menu bar of a window as a user sees it, choosing a
// menu command as a click on it does, and answers for the file dialogs.
#include <gtest/gtest.h>

#include <string>

#include "host/stdctrls/StdEdit.h"
#include "host/user/Menus.h"
#include "host/user/MessageQueue.h"
#include "host/user/Messages.h"
#include "host/user/Windows.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/FormFixture.h"
#include "tests/support/ScratchFolder.h"

namespace tamarin::testing {

class ViewTest : public VclTest {
protected:
    // Each shown top-level entry as "caption: item|item|...", in bar order.
    static Strings MenuBar(TCustomForm* form) {
        Strings bar;
        HMENU menu = GetMenu(form->Handle());
        for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
            std::string entry = GetMenuString(menu, UINT(i), MF_BYPOSITION) + ":";
            HMENU sub = GetSubMenu(menu, i);
            for (int j = 0; sub && j < GetMenuItemCount(sub); ++j) {
                const std::string item = GetMenuString(sub, UINT(j), MF_BYPOSITION);
                entry += (j ? "|" : " ") + (item.empty() ? "-" : item);
            }
            bar.push_back(entry);
        }
        return bar;
    }
    // Runs the shown command item under the shown top-level entry menu, as a
    // click on it does (the bar sends its command to the window).
    static void Choose(THeadlessDialog& d, const std::string& menu, const std::string& item) {
        HMENU bar = GetMenu(d.Form()->Handle());
        for (int i = 0; bar && i < GetMenuItemCount(bar); ++i) {
            if (GetMenuString(bar, UINT(i), MF_BYPOSITION) != menu) continue;
            HMENU sub = GetSubMenu(bar, i);
            for (int j = 0; j < GetMenuItemCount(sub); ++j)
                if (GetMenuString(sub, UINT(j), MF_BYPOSITION) == item) {
                    PostMessageA(d.Form()->Handle(), WM_COMMAND, GetMenuItemID(sub, j), 0);
                    d.Backend().Pump();
                    return;
                }
        }
        ADD_FAILURE() << "no menu command " << menu << " / " << item;
    }
    // Answers the next file dialog titled title: notes the name it
    // proposes, types path over it and confirms.
    void AnswerFileDialog(const std::string& title, const std::string& path) {
        FBackend.OnDialog(title, [this, path](THeadlessDialog& d) {
            auto* edit = static_cast<TEdit*>(d.Form()->FindComponent("FileNameEdit"));
            FProposed.push_back(edit->Text());
            d.TypeInto("FileNameEdit", "");
            d.Keys("Ctrl+A");
            d.Type(path);
            d.Keys("Enter");
        });
    }
    void CancelFileDialog(const std::string& title) {
        FBackend.OnDialog(title, [this](THeadlessDialog& d) {
            FProposed.push_back(static_cast<TEdit*>(d.Form()->FindComponent("FileNameEdit"))->Text());
            d.PressButton("Cancel");
        });
    }
    // The handler that notes its name and the caption of its Sender.
    TNotifyEvent Note(const std::string& name) {
        return [this, name](TObject* Sender) {
            auto* form = dynamic_cast<TCustomForm*>(Sender);
            FLog.push_back(name + (form ? " " + form->Caption() : ""));
        };
    }

    TScratchFolder FFolder;
    Strings FProposed;
    Strings FMessages;
};

}  // namespace tamarin::testing
