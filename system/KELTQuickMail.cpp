/*
 * Builds one message from the published properties and hands it to the mail service in a single
 * synchronous call to Execute.
 */
#include "system/KELTQuickMail.h"

#include "host/system/Mail.h"

namespace tamarin {

TAMARIN_REGISTER_CLASS(TKELQuickMail) {
    using Q = TKELQuickMail;
    published.add("ToName", &Q::ToName, &Q::SetToName);
    published.add("ToEmailorFaxAddress", &Q::ToEmailorFaxAddress, &Q::SetToEmailorFaxAddress);
    published.add("TextToSend", &Q::TextToSend, &Q::SetTextToSend);
    published.add("Subject", &Q::Subject, &Q::SetSubject);
    published.add("MailorFax", &Q::MailorFax, &Q::SetMailorFax).Default(ccMail);
    published.add("ErrorNo", &Q::ErrorNo, &Q::SetErrorNo).Default("0");
    published.event("BeforeSend", &Q::BeforeSend);
    published.event("OnError", &Q::OnError);
}

TKELQuickMail::TKELQuickMail(TComponent* AOwner)
    : TKELExecComponent(AOwner), FTextToSend(std::make_unique<TStringList>()) {}

bool TKELQuickMail::Execute() {
    inherited::Execute();
    // The handler runs before the message is built, so changes it makes to the recipient, subject
    // or text are still sent.
    if (BeforeSend) BeforeSend(this);
    TMailMessage message;
    message.ToName = FToName;
    message.ToAddress = (FMailorFax == ccFax ? "Fax:" : "smtp:") + FToAddress;
    message.Subject = FSubject;
    for (int i = 0; i < FTextToSend->Count(); ++i) {
        // The break goes between lines, not after the last: "a" and "b" become "a\r\nb".
        if (i) message.NoteText += "\r\n";
        message.NoteText += FTextToSend->Strings(i);
    }
    const int result = MailService().Send(message);
    // ErrorNo is stored before OnError fires, so the handler can read the code.
    FErrorNo = std::to_string(result);
    if (result != SUCCESS_SUCCESS && OnError) OnError(this);
    return true;
}

}  // namespace tamarin
