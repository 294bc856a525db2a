#pragma once
// A stage whose chosen call the console's look-ups outside the stages take: the locator stage's doubt, the
// unique-call stage's call in view. The stage holds its call and is its one writer; it tells the console
// when it chooses (`CheckConsole::proponi_call`), and the console reads the call from it.

#include <string>

namespace volpe {

class CallInVista {
public:
    virtual ~CallInVista() = default;
    // The call the stage chose last (empty before any), trailing blanks removed.
    virtual const std::string& call_in_vista() const = 0;

protected:
    CallInVista() = default;
    CallInVista(const CallInVista&) = default;
    CallInVista& operator=(const CallInVista&) = default;
};

} // namespace volpe
