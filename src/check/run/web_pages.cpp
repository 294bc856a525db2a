/*
 * Builds the addresses of the call look-up page and the locator map page, reads their base
 * addresses from a settings file, and tests whether the machine looks connected. Each address
 * builder first checks the call or locator against its rule and then percent-encodes it. The
 * encoded text is appended to a base that `leggi_indirizzi_web` accepted through `base_ammessa`.
 * `IsOnline` reads the network interfaces and then the kernel's routing table.
 */
#include "check/run/web_pages.h"

#include "common/call_rule.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/locator.h"
#include "common/text.h"

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>

namespace volpe {

std::string percent_encode(std::string_view testo) {
    // Each other byte becomes "%" followed by the hex digits of its high and low nibble: a blank
    // (0x20) becomes "%20" and "/" (0x2F) becomes "%2F".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Using unsigned char keeps bytes above 0x7F non-negative, so `c >> 4` stays within 0 to 15.
    for (unsigned char c : testo) {
        const bool libero = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
        if (libero) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::optional<std::string> indirizzo_call(const IndirizziWeb& indirizzi, std::string_view call) {
    const std::string c = trim(call);
    // The trimmed call is the one encoded, so " IK1ABC/P" yields base + "/db/IK1ABC%2FP".
    if (c.empty() || !is_allowed_call(c))
        return std::nullopt;
    return indirizzi.indirizzo_ricerca_call + "/db/" + percent_encode(c);
}

std::optional<std::string> indirizzo_locatore(const IndirizziWeb& indirizzi, std::string_view locatore) {
    // The locator is upper-cased before the check, so "jn45ab" is accepted and the address carries
    // "JN45AB".
    const std::string l = upper_ascii(trim(locatore));
    if (l.size() != 6 || !locatore_valido(l))
        return std::nullopt;
    return indirizzi.indirizzo_mappa_locatori + "/grid/?qth=" + percent_encode(l) + "&t=n";
}

namespace {

// A base address the settings may give: a scheme of http or https, then a host (and path) of printable ASCII
// without blanks, quotes or angle brackets, so no text but an address ever reaches the browser.
bool base_ammessa(std::string_view v) {
    std::string_view resto;
    if (v.starts_with("https://"))
        resto = v.substr(8);
    else if (v.starts_with("http://"))
        resto = v.substr(7);
    else
        return false;
    if (resto.empty() || resto.front() == '/')
        return false;
    for (unsigned char c : resto)
        if (c <= ' ' || c >= 0x7F || c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\')
            return false;
    return true;
}

} // namespace

IndirizziWeb leggi_indirizzi_web(const std::filesystem::path& file) {
    IndirizziWeb w;
    std::optional<std::vector<std::string>> righe;
    try {
        // Both a nullopt result and a thrown VolpeError leave `righe` empty, and the defaults are
        // returned.
        righe = try_read_lines(file);
    } catch (const VolpeError&) {
        // A file that cannot be read leaves the defaults: the look-ups still work.
    }
    if (!righe)
        return w;
    for (const std::string& riga : *righe) {
        // Only the first "=" splits the line, so a value may itself contain "=".
        const std::size_t uguale = riga.find('=');
        if (uguale == std::string::npos)
            continue;
        const std::string nome = trim(std::string_view(riga).substr(0, uguale));
        std::string valore = trim(std::string_view(riga).substr(uguale + 1));
        while (!valore.empty() && valore.back() == '/')
            valore.pop_back();
        // A refused value leaves the setting as it was, either the default or an earlier accepted
        // line. A line with an accepted value but an unknown name is ignored.
        if (!base_ammessa(valore))
            continue;
        if (nome == IndirizziWeb::kChiaveRicercaCall)
            w.indirizzo_ricerca_call = std::move(valore);
        else if (nome == IndirizziWeb::kChiaveMappaLocatori)
            w.indirizzo_mappa_locatori = std::move(valore);
    }
    return w;
}

bool SystemConnectionCheck::IsOnline() {
    bool interfaccia = false;
    ifaddrs* lista = nullptr;
    // When getifaddrs fails, `interfaccia` stays false and the machine is reported offline. The
    // list is freed only after the scan.
    if (getifaddrs(&lista) == 0) {
        for (const ifaddrs* i = lista; i != nullptr; i = i->ifa_next)
            if ((i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_RUNNING) != 0 &&
                (i->ifa_flags & IFF_LOOPBACK) == 0)
                interfaccia = true;
        freeifaddrs(lista);
    }
    // Without a running non-loopback interface, the routing table is not read.
    if (!interfaccia)
        return false;
    // The kernel's routing table: a default route has destination 00000000.
    std::ifstream rotte("/proc/net/route");
    std::string riga;
    std::getline(rotte, riga); // heading
    while (std::getline(rotte, riga)) {
        // The destination is the second field, after the interface name. A line without a blank or
        // tab is skipped, and an unreadable file gives no lines, so the result is false.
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
