#pragma once
// The two public pages the console opens while the operator decides a doubt (a callsign look-up and a
// locator map), and the question whether the machine is connected at all.
//
// An address is built only from a call that passes the call rule or a locator that passes the locator rule,
// percent-encoded; the adapter opens it as an https URL through the desktop, never through a shell. Anything
// else opens nothing and the caller says why.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// The base addresses (scheme and host) of the two pages: named settings with these defaults.
struct IndirizziWeb {
    std::string indirizzo_ricerca_call = "https://www.qrz.com";
    std::string indirizzo_mappa_locatori = "https://k7fry.com";
};

// Opens one page in the desktop's browser.
class WebPages {
public:
    virtual ~WebPages() = default;
    virtual void apri(const std::string& indirizzo) = 0;
};

// Whether an Internet connection exists.
class ConnectionCheck {
public:
    virtual ~ConnectionCheck() = default;
    virtual bool IsOnline() = 0;
};

// This machine: a network interface other than loopback is up and a default route exists.
class SystemConnectionCheck final : public ConnectionCheck {
public:
    bool IsOnline() override;
};

// Every byte but ASCII letters, digits, "-", ".", "_" and "~" written as "%XX".
std::string percent_encode(std::string_view testo);

// The look-up page of `call`: base, "/db/" and the encoded call. nullopt when the call fails the call rule.
std::optional<std::string> indirizzo_call(const IndirizziWeb& indirizzi, std::string_view call);
// The map page of `locatore`: base, "/grid/?qth=", the encoded locator and "&t=n". nullopt when the locator,
// upper-cased, is not six characters that pass the locator rule.
std::optional<std::string> indirizzo_locatore(const IndirizziWeb& indirizzi, std::string_view locatore);

} // namespace volpe
