#pragma once
// A stage whose chosen call the console's look-ups outside the stages take: the locator stage's doubt, the
// unique-call stage's call in view. The stage holds its call and is its one writer; it tells the console's
// `CallProposta` when it chooses, and the look-ups read the call from it.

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

// The call last chosen: read from the stage that chose last (each stage tells it as it chooses; the call
// stays the stage's own). Empty before any choice. It keeps a reference to the stage: the stages of the
// chain outlive every use.
class CallProposta {
public:
    void proponi(const CallInVista& stadio) { scelta_da_ = &stadio; }
    const std::string& call() const {
        static const std::string nessuna;
        return scelta_da_ != nullptr ? scelta_da_->call_in_vista() : nessuna;
    }

private:
    const CallInVista* scelta_da_ = nullptr;
};

} // namespace volpe
