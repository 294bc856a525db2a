#pragma once
// The two public pages the console opens while the operator decides a doubt (a callsign look-up and a
// locator map), and the question whether the machine is connected at all.
//
// An address is built only from a call that passes the call rule or a locator that passes the locator rule,
// percent-encoded; the adapter opens it as an https URL through the desktop, never through a shell. Anything
// else opens nothing and the caller says why.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// The base addresses (scheme and host) of the two pages: named settings with these defaults.
struct IndirizziWeb {
    // The names of the two settings in the settings file.
    static constexpr std::string_view kChiaveRicercaCall = "indirizzo_ricerca_call";
    static constexpr std::string_view kChiaveMappaLocatori = "indirizzo_mappa_locatori";

    std::string indirizzo_ricerca_call = "https://www.qrz.com";
    std::string indirizzo_mappa_locatori = "https://k7fry.com";
};

// The two base addresses from the program's settings file `Volpe-Brughiera.ini` (in the program folder): a
// line "indirizzo_ricerca_call=<base>" or "indirizzo_mappa_locatori=<base>" sets that address, the last such
// accepted line winning; blanks around name and value are dropped, as is a final "/". A value that is not
// "http://" or "https://" followed by a host of printable characters without blanks, quotes, backslashes or
// angle brackets is not accepted. A setting with no accepted line keeps its default, as does every setting
// when the file is missing or cannot be read. Other lines are ignored.
IndirizziWeb leggi_indirizzi_web(const std::filesystem::path& file);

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
