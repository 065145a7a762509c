/*
 * Defines a base exception that stores its message as text, and a macro that stamps out the named
 * kinds derived from it. The kinds add no data or behaviour: a handler tells them apart by type
 * alone, so their place in the tree is what matters. A handler for a parent also catches its
 * children; one for EStreamError, for example, catches EReadError by way of EFilerError.
 */
#pragma once
// The exception kinds of the host layer. Every one carries a plain message.
#include <exception>
#include <string>

namespace tamarin {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    // The pointer leads into FMessage, so it stays valid only until SetMessage is called or the
    // object is destroyed.
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// base::base inherits the constructors, so a kind is built from a message just like its parent.
// The parent must already be defined, which restricts the order of the list.
#define TAMARIN_EXCEPTION(name, base)                  \
    class name : public base {                         \
    public:                                            \
        using base::base;                              \
    };

TAMARIN_EXCEPTION(EAbort, Exception)
TAMARIN_EXCEPTION(EConvertError, Exception)
TAMARIN_EXCEPTION(EInvalidCast, Exception)
TAMARIN_EXCEPTION(EInvalidOperation, Exception)
TAMARIN_EXCEPTION(EInvalidPointer, Exception)
TAMARIN_EXCEPTION(EComponentError, Exception)
TAMARIN_EXCEPTION(EListError, Exception)
TAMARIN_EXCEPTION(EStringListError, EListError)
TAMARIN_EXCEPTION(EIntError, Exception)
TAMARIN_EXCEPTION(ERangeError, EIntError)
TAMARIN_EXCEPTION(EOutOfMemory, Exception)
TAMARIN_EXCEPTION(EOutOfResources, EOutOfMemory)
TAMARIN_EXCEPTION(EStreamError, Exception)
TAMARIN_EXCEPTION(EFilerError, EStreamError)
TAMARIN_EXCEPTION(EReadError, EFilerError)
TAMARIN_EXCEPTION(EWriteError, EFilerError)
TAMARIN_EXCEPTION(EClassNotFound, EFilerError)
TAMARIN_EXCEPTION(EFOpenError, EStreamError)
TAMARIN_EXCEPTION(EFCreateError, EStreamError)
TAMARIN_EXCEPTION(EInOutError, Exception)
TAMARIN_EXCEPTION(EOSError, Exception)
TAMARIN_EXCEPTION(EThread, Exception)
TAMARIN_EXCEPTION(EDatabaseError, Exception)
TAMARIN_EXCEPTION(EInvalidGraphic, Exception)
TAMARIN_EXCEPTION(EInvalidGraphicOperation, Exception)
TAMARIN_EXCEPTION(EIniFileException, Exception)
TAMARIN_EXCEPTION(ERegistryException, Exception)
TAMARIN_EXCEPTION(EPrinter, Exception)

}  // namespace tamarin
