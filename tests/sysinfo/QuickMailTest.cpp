// Quick mail: the message as the mail service receives it, error codes and
// events, what is refused, the composed message (decoded by Python's email
// package), and the real default against a fake sendmail in a scratch folder.
#include <sys/stat.h>

#include <filesystem>

#include "host/core/FormFiles.h"
#include "host/core/StrUtils.h"
#include "host/system/Mail.h"
#include "system/KELTQuickMail.h"
#include "tests/sysinfo/SysinfoSupport.h"

namespace tamarin {
namespace {

using testing::RunProgram;

// A complete mail to one recipient, sent to a recorder instead of a mail program. Tests change one
// part of it and call Execute. The recorder is declared first because the scope refers to it, and
// it must outlive that scope.
class QuickMailTest : public ::testing::Test {
protected:
    QuickMailTest() {
        // Logs how many mails the service has by then: "before 0" means that the event came before
        // the mail was handed over.
        FMail.BeforeSend = [this](TObject*) { FLog.push_back("before " + std::to_string(FRecorder.Sent().size())); };
        // A wrong sender logs a different word, so comparing the log also checks the argument of
        // the event.
        FMail.OnError = [this](TObject* sender) { FLog.push_back(sender == &FMail ? "error" : "error?"); };
        FMail.SetToName("Ada Lovelace");
        FMail.SetToEmailorFaxAddress("ada@example.org");
        FMail.SetSubject("Engine notes");
        FMail.TextToSend()->Add("Line one");
        FMail.TextToSend()->Add("Line two");
    }
    TMailRecorder FRecorder;
    TMailServiceScope FScope{FRecorder};
    TKELQuickMail FMail{nullptr};
    std::vector<std::string> FLog;
};

TEST_F(QuickMailTest, AMailReachesTheServiceWithItsRecipientSubjectAndText) {
    EXPECT_TRUE(FMail.Execute());
    const auto sent = FRecorder.Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].ToName, "Ada Lovelace");
    // The component puts the kind of transport in front of the address; the service relies on the
    // prefix to tell mail from fax.
    EXPECT_EQ(sent[0].ToAddress, "smtp:ada@example.org");
    EXPECT_EQ(sent[0].Subject, "Engine notes");
    // The lines are joined by CR LF, with no line break after the last one.
    EXPECT_EQ(sent[0].NoteText, "Line one\r\nLine two");
    EXPECT_EQ(FMail.ErrorNo(), "0");
    EXPECT_EQ(FLog, std::vector<std::string>{"before 0"});
}

TEST_F(QuickMailTest, AFaxGoesWithTheFaxPrefixAndFailsWithoutAFaxTransport) {
    FMail.SetMailorFax(ccFax);
    FMail.SetToEmailorFaxAddress("+44 20 7946 0000");
    EXPECT_TRUE(FMail.Execute());
    EXPECT_EQ(FMail.ErrorNo(), std::to_string(MAPI_E_NOT_SUPPORTED));
    // BeforeSend fires even if the service then refuses, so it is no sign that anything was sent.
    EXPECT_EQ(FLog, (std::vector<std::string>{"before 0", "error"}));
    EXPECT_TRUE(FRecorder.Sent().empty());

    // The same mail again, now with a transport. ErrorNo must go back to 0, which shows that an
    // earlier failure does not stick.
    FRecorder.FaxTransport = true;
    EXPECT_TRUE(FMail.Execute());
    ASSERT_EQ(FRecorder.Sent().size(), 1u);
    EXPECT_EQ(FRecorder.Sent()[0].ToAddress, "Fax:+44 20 7946 0000");
    EXPECT_EQ(FMail.ErrorNo(), "0");
}

TEST_F(QuickMailTest, AFailedSendLeavesItsCodeInErrorNoAndStillReturnsTrue) {
    FRecorder.Result = MAPI_E_FAILURE;
    // True here does not mean sent. A caller has to look at ErrorNo or handle OnError.
    EXPECT_TRUE(FMail.Execute());
    EXPECT_EQ(FMail.ErrorNo(), "2");
    EXPECT_EQ(FLog, (std::vector<std::string>{"before 0", "error"}));
    FRecorder.Result = SUCCESS_SUCCESS;
    FMail.Execute();
    EXPECT_EQ(FMail.ErrorNo(), "0");
}

TEST_F(QuickMailTest, LineBreaksInTheHeadersAndAMissingRecipientAreRefused) {
    struct TCase {
        const char* Name;
        const char* Address;
        const char* Subject;
        int Code;
    };
    // A line break in a header would let the rest of the value pass as a header of its own, such
    // as a Bcc. Name and address give the recipient code, the subject the message code, and a
    // single break at the end is enough to be refused.
    const std::vector<TCase> cases = {
        {"Ada", "", "s", MAPI_E_INVALID_RECIPS},
        {"Ada\r\nBcc: eve@example.org", "ada@example.org", "s", MAPI_E_INVALID_RECIPS},
        {"Ada", "ada@example.org\nbob@example.org", "s", MAPI_E_INVALID_RECIPS},
        {"Ada", "ada@example.org", "Hi\r\nBcc: eve@example.org", MAPI_E_INVALID_MESSAGE},
        {"Ada", "ada@example.org", "Hi\n", MAPI_E_INVALID_MESSAGE},
    };
    for (const TCase& c : cases) {
        FMail.SetToName(c.Name);
        FMail.SetToEmailorFaxAddress(c.Address);
        FMail.SetSubject(c.Subject);
        EXPECT_TRUE(FMail.Execute());
        EXPECT_EQ(FMail.ErrorNo(), std::to_string(c.Code)) << c.Name << " / " << c.Address << " / " << c.Subject;
        // The real default refuses the same before starting anything.
        TMailMessage m{c.Name, std::string("smtp:") + c.Address, c.Subject, "x"};
        // The program does not exist, and starting a missing program gives MAPI_E_FAILURE. Getting
        // the code of the case instead shows that the check comes before the start. For the empty
        // address the service sees a bare "smtp:", which also counts as no recipient.
        EXPECT_EQ(TSendmailService("/nonexistent/sendmail").Send(m), c.Code);
    }
    EXPECT_TRUE(FRecorder.Sent().empty());
}

TEST(QuickMailDefaults, ThereIsNoBuiltInRecipient) {
    TMailRecorder recorder;
    TMailServiceScope scope(recorder);
    TKELQuickMail mail(nullptr);
    EXPECT_EQ(mail.ToName(), "");
    EXPECT_EQ(mail.ToEmailorFaxAddress(), "");
    EXPECT_EQ(mail.MailorFax(), ccMail);
    // An untouched component must fail with the recipient code, not send to some default address.
    mail.Execute();
    EXPECT_EQ(mail.ErrorNo(), std::to_string(MAPI_E_INVALID_RECIPS));
    EXPECT_TRUE(recorder.Sent().empty());
}

TEST(ComposeMailMessage, PlainAndEncodedHeaders) {
    // Covers four changes at once: quotes in the name are escaped, the "smtp:" prefix is removed,
    // CR LF in the text becomes LF, and a final line end is added.
    const TMailMessage plain{"Ada \"the Countess\" Lovelace", "smtp:ada@example.org", "Notes", "one\r\ntwo"};
    EXPECT_EQ(ComposeMailMessage(plain),
              "To: \"Ada \\\"the Countess\\\" Lovelace\" <ada@example.org>\n"
              "Subject: Notes\n"
              "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "\n"
              "one\ntwo\n");
    // Headers outside ASCII become Base64 encoded words of their UTF-8 bytes, and the name then
    // stands without quotes. The empty text leaves nothing after the blank line that ends the
    // headers.
    const TMailMessage encoded{"Jürgen", "smtp:j@example.org", "Grüße", ""};
    EXPECT_EQ(ComposeMailMessage(encoded),
              "To: =?UTF-8?B?SsO8cmdlbg==?= <j@example.org>\n"
              "Subject: =?UTF-8?B?R3LDvMOfZQ==?=\n"
              "MIME-Version: 1.0\n"
              "Content-Type: text/plain; charset=UTF-8\n"
              "Content-Transfer-Encoding: 8bit\n"
              "\n");
}

TEST(ComposeMailMessage, PythonsEmailPackageDecodesLongNonAsciiHeaders) {
    testing::TScratchFolder scratch;
    const std::string name = "Zoë Ångström-Müller";
    std::string subject;
    // Each round adds 18 bytes, so with the 3 of the euro sign the subject has 219 bytes, or 292
    // characters in Base64. An encoded word may have 75, so the header must be split, and not
    // inside a character of several bytes.
    for (int i = 0; i < 12; ++i) subject += "Größenänderung ";  // well past one encoded word
    subject += "€";
    const std::string text = ComposeMailMessage({name, "smtp:zoe@example.org", subject, "Hällo"});
    // RFC 2047 allows 76 characters in a line that holds an encoded word.
    for (const std::string& line : SplitString(text, '\n')) EXPECT_LE(line.size(), 76u) << line;
    WriteFileAtomic(scratch.File("message.eml"), text);
    const std::string script =
        "import sys, email, email.policy\n"
        "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
        "sys.stdout.buffer.write((m['To'].addresses[0].display_name + '|' + m['To'].addresses[0].addr_spec + '|' +\n"
        "    m['Subject'] + '|' + m.get_content()).encode('utf-8'))\n";
    // Needs python3 on the machine. An independent decoder is used so that an error shared by the
    // composer and a decoder of our own could not go unseen.
    const auto run = RunProgram(scratch, {"python3", "-c", script, scratch.File("message.eml")});
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_EQ(run.Output, name + "|zoe@example.org|" + subject + "|Hällo\n");
}

// A sendmail stand-in that keeps its arguments and its input in the folder.
class SendmailDefaultTest : public ::testing::Test {
protected:
    // The script writes its arguments one to a line and reads its input to the end before leaving
    // with the wanted code. The paths stand in single quotes in the script, so the folder's name
    // must not contain one.
    void WriteFakeSendmail(int exitCode) {
        const std::string script = "#!/bin/sh\n"
                                   "printf '%s\\n' \"$@\" > '" + FScratch.File("args") + "'\n"
                                   "cat > '" + FScratch.File("stdin") + "'\n"
                                   "exit " + std::to_string(exitCode) + "\n";
        // The mode makes the file executable for its owner; without it the service could not start
        // the script.
        WriteFileAtomic(FProgram, script, 0700);
    }
    testing::TScratchFolder FScratch;
    // Built from FScratch, which must stay declared before it.
    std::string FProgram = FScratch.File("sendmail");
};

TEST_F(SendmailDefaultTest, TheMessageGoesToSendmailsInputWithTheRecipientAfterTheEndOfOptions) {
    WriteFakeSendmail(0);
    TSendmailService sendmail(FProgram);
    // The address begins like an option, and the text has a line with a single dot, which sendmail
    // would take as the end of the message without -i.
    const TMailMessage message{"Ada", "smtp:-oQ/tmp/evil@example.org", "Hi", "Body\r\n.\r\nmore"};
    EXPECT_EQ(sendmail.Send(message), SUCCESS_SUCCESS);
    // The "--" ends the options, so what follows is read as a recipient even though it starts with
    // a dash. The prefix "smtp:" is gone by then.
    EXPECT_EQ(ReadFileBytes(FScratch.File("args")), "-i\n--\n-oQ/tmp/evil@example.org\n");
    EXPECT_EQ(ReadFileBytes(FScratch.File("stdin")), ComposeMailMessage(message));
}

TEST_F(SendmailDefaultTest, FailuresComeBackAsErrorCodes) {
    WriteFakeSendmail(75);
    EXPECT_EQ(TSendmailService(FProgram).Send({"Ada", "smtp:ada@example.org", "Hi", "x"}), MAPI_E_FAILURE);
    // Clears the trace of the first run, so that a file found later could come only from a start
    // for the fax.
    std::filesystem::remove(FScratch.File("args"));
    EXPECT_EQ(TSendmailService(FProgram).Send({"Ada", "Fax:+1 555 0100", "Hi", "x"}), MAPI_E_NOT_SUPPORTED);
    EXPECT_FALSE(std::filesystem::exists(FScratch.File("args")));  // not started for a fax
    EXPECT_EQ(TSendmailService(FScratch.File("missing")).Send({"Ada", "smtp:ada@example.org", "Hi", "x"}),
              MAPI_E_FAILURE);
    // A program that stops reading early does not end the sender.
    WriteFileAtomic(FProgram, "#!/bin/sh\nexit 0\n", 0700);
    // One MiB is more than a pipe usually holds, so the sender is still writing when the program
    // leaves. Writing to a pipe without a reader raises SIGPIPE, which by default ends the
    // process.
    const TMailMessage big{"Ada", "smtp:ada@example.org", "Hi", std::string(1 << 20, 'x')};
    const int result = TSendmailService(FProgram).Send(big);
    // Either code will do: the program itself exits with 0, but the input was not all taken. What
    // counts is that the test process is still there to check.
    EXPECT_TRUE(result == SUCCESS_SUCCESS || result == MAPI_E_FAILURE) << result;
    EXPECT_EQ(TSendmailService().Program(), "/usr/sbin/sendmail");
}

TEST(QuickMailForm, FormFilesKeepTheMessage) {
    auto owner = std::make_unique<TComponent>(nullptr);
    owner->SetName("Owner");
    auto* mail = new TKELQuickMail(owner.get());
    mail->SetName("Mail");
    mail->SetToName("Ada");
    mail->SetToEmailorFaxAddress("ada@example.org");
    mail->SetSubject("Notes");
    mail->SetMailorFax(ccFax);
    mail->TextToSend()->Add("first");
    mail->TextToSend()->Add("second");
    const std::string text = WriteComponentText(*owner);
    auto back = std::unique_ptr<TComponent>(ReadComponentText(text, nullptr));
    auto* read = dynamic_cast<TKELQuickMail*>(back->FindComponent("Mail"));
    ASSERT_NE(read, nullptr) << text;
    EXPECT_EQ(read->ToName(), "Ada");
    EXPECT_EQ(read->ToEmailorFaxAddress(), "ada@example.org");
    EXPECT_EQ(read->Subject(), "Notes");
    EXPECT_EQ(read->MailorFax(), ccFax);
    // Compared with the live original, which its owner still holds, so line ends and order must
    // both survive the form file.
    EXPECT_EQ(read->TextToSend()->Text(), mail->TextToSend()->Text());
}

}  // namespace
}  // namespace tamarin
