#pragma once
// A row of `List_log_call_esame`, the log of the station under exam as the searches and the views show it:
// one QSO record after the text that names the log (the station's call and blanks), or a line of the
// searches' own (a message, a separator, an empty line), which holds no record. The searches and the views
// read the record's fields through these methods.

#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// The worked call of a QSO record, or of a line that starts with one: the text between its second and third
// ";". Throws VolpeError 5 when the text has fewer than three ";".
std::string partner_della_riga(std::string_view riga);

struct RigaLogEsame {
    std::string testa;                 // the text before the record; a message's whole text
    std::optional<std::string> record; // the QSO record as shown, nullopt for a message

    static RigaLogEsame qso(std::string testa, std::string_view record) {
        return RigaLogEsame{std::move(testa), std::string(record)};
    }
    static RigaLogEsame messaggio(std::string testo) { return RigaLogEsame{std::move(testo), std::nullopt}; }

    std::string testo() const { return record ? testa + *record : testa; }
    // A row with no text.
    bool vuota() const { return testa.empty() && (!record || record->empty()); }
    // The record's worked call (`partner_della_riga`); a message throws VolpeError 5 as a record too short.
    std::string partner() const;
    // The record is a declared duplicate: it ends with ";D".
    bool doppio() const;
    // The number the station received: the three characters after the record's seventh ";" (fewer at its
    // end), empty when it has fewer than seven.
    std::string numero_ricevuto() const;
    // The record holds `parte` (a message: its text).
    bool contiene(std::string_view parte) const;
};

} // namespace volpe
