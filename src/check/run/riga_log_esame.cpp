/*
 * Reads a log row's QSO record: worked call, duplicate mark, received serial and text search.
 */
#include "check/run/riga_log_esame.h"

#include "common/errors.h"
#include "contest/record_qso.h"

namespace volpe {

std::string partner_della_riga(std::string_view riga) {
    const auto call = call_del_record(riga);
    // Fewer than three ";" gives no call; the error quotes up to 60 characters.
    if (!call)
        throw VolpeError(5, "line too short for its layout: " + std::string(riga.substr(0, 60)));
    return std::string(*call);
}

std::string RigaLogEsame::partner() const {
    if (!record)
        throw VolpeError(5, "no QSO record in the row: " + testa.substr(0, 60));
    return partner_della_riga(*record);
}

bool RigaLogEsame::doppio() const {
    // The size test keeps compare from starting before the record.
    return record && record->size() >= 2 && record->compare(record->size() - 2, 2, ";D") == 0;
}

std::string RigaLogEsame::numero_ricevuto() const {
    if (!record)
        return {};
    // The received serial is field 8: its first three characters.
    const auto inizio = inizio_campo_record(*record, 8);
    return inizio ? record->substr(*inizio, 3) : std::string();
}

bool RigaLogEsame::contiene(std::string_view parte) const {
    // A record row is searched without its heading text.
    return (record ? *record : testa).find(parte) != std::string::npos;
}

} // namespace volpe
