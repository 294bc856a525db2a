/*
 * Turns a call or a locator into a look-up address, and answers whether the machine looks
 * connected. Both address builders trim their input, return nullopt for what fails its rule, and
 * append the percent-encoded rest to the configured base. `IsOnline` first needs a non-loopback
 * interface that is up and running, then a default route in the kernel's routing table.
 */
#include "check/console/web_pages.h"

#include "common/call_rule.h"
#include "common/locator.h"
#include "common/text.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>

namespace volpe {

std::string percent_encode(std::string_view testo) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : testo) {
        const bool libero = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
        if (libero) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High nibble, then low nibble: "/" (0x2F) becomes "%2F" and a space becomes "%20".
            // The unsigned char keeps bytes above 127 in the range 0 to 255.
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> indirizzo_call(const IndirizziWeb& indirizzi, std::string_view call) {
    const std::string c = trim(call);
    // A call that is blank after trimming is refused before the call rule is tried.
    if (c.empty() || !call_ammesso(c))
        return std::nullopt;
    return indirizzi.indirizzo_ricerca_call + "/db/" + percent_encode(c);
}

std::optional<std::string> indirizzo_locatore(const IndirizziWeb& indirizzi, std::string_view locatore) {
    // Upper-cased before the length and rule checks, so lower-case input with six valid characters
    // is accepted.
    const std::string l = upper_ascii(trim(locatore));
    if (l.size() != 6 || !locatore_valido(l))
        return std::nullopt;
    return indirizzi.indirizzo_mappa_locatori + "/grid/?qth=" + percent_encode(l) + "&t=n";
}

bool SystemConnectionCheck::IsOnline() {
    bool interfaccia = false;
    ifaddrs* lista = nullptr;
    if (getifaddrs(&lista) == 0) {
        for (const ifaddrs* i = lista; i != nullptr; i = i->ifa_next)
            if ((i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0 &&
                (i->ifa_flags & IFF_LOOPBACK) == 0)
                interfaccia = true;
        freeifaddrs(lista);
    }
    // With no usable interface the routing table is never read.
    if (!interfaccia)
        return false;
    // The kernel's routing table: a default route has destination 00000000.
    std::ifstream rotte("/proc/net/route");
    std::string riga;
    std::getline(rotte, riga); // heading
    while (std::getline(rotte, riga)) {
        // The destination is the second field: skip the interface name, then the blanks after it.
        // A file that cannot be opened gives no lines, so the answer is false.
        std::size_t a = riga.find_first_of(" \t");
        if (a == std::string::npos)
            continue;
        a = riga.find_first_not_of(" \t", a);
        if (a != std::string::npos && riga.compare(a, 8, "00000000") == 0)
            return true;
    }
    return false;
}

} // namespace volpe
