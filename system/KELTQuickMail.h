#pragma once
// TKELQuickMail sends TextToSend to one recipient as mail (address
// "smtp:" + ToEmailorFaxAddress) or fax ("Fax:" + ToEmailorFaxAddress)
// through the mail service (host/system/Mail.h). ErrorNo is "0" after a
// successful send, else the service's error code, and OnError fires; Execute
// returns True in either case. There is no built-in recipient: without an
// address, or with CR or LF in the recipient or the subject, the send fails
// with an error code. The default service has no fax transport.
#include <memory>
#include <string>

#include "foundation/KELClasses.h"
#include "host/core/Strings.h"

namespace tamarin {

TAMARIN_ENUM(TKELFaxorMail, ccMail, ccFax)

class TKELQuickMail : public TKELExecComponent {
    TAMARIN_CLASS(TKELQuickMail, TKELExecComponent)
public:
    explicit TKELQuickMail(TComponent* AOwner);

    const std::string& ToName() const { return FToName; }
    void SetToName(const std::string& Value) { FToName = Value; }
    const std::string& ToEmailorFaxAddress() const { return FToAddress; }
    void SetToEmailorFaxAddress(const std::string& Value) { FToAddress = Value; }
    TStrings* TextToSend() const { return FTextToSend.get(); }
    void SetTextToSend(TStrings* Value) { FTextToSend->Assign(Value); }
    const std::string& Subject() const { return FSubject; }
    void SetSubject(const std::string& Value) { FSubject = Value; }
    TKELFaxorMail MailorFax() const { return FMailorFax; }
    void SetMailorFax(TKELFaxorMail Value) { FMailorFax = Value; }
    const std::string& ErrorNo() const { return FErrorNo; }
    void SetErrorNo(const std::string& Value) { FErrorNo = Value; }

    bool Execute() override;

    TNotifyEvent BeforeSend;
    TNotifyEvent OnError;

private:
    std::string FToName;
    std::string FToAddress;
    std::unique_ptr<TStringList> FTextToSend;
    std::string FSubject;
    TKELFaxorMail FMailorFax = ccMail;
    std::string FErrorNo = "0";
};

}  // namespace tamarin
