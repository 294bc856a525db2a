/*
 * Builds and reads back the fixed-column lines of an error list. Each voce_* function turns one
 * kind of mismatch (number/report, province, time, call, locator, unique, not in log) into a
 * VoceErrore whose values are already sized for their columns. tracciato_errore then lays out the
 * ordinal and those fields in one line. The *_di_voce readers cut the same columns back out, and
 * voce_ben_formata checks a read line against the ordinal expected at its place.
 */
#include "contest/error_list_entry.h"

#include "common/text.h"
#include "contest/store_formats.h"

namespace volpe {

namespace k = colonne_errore;

std::string campo_ordinale(int ordinale) {
    // Used both when writing and in voce_ben_formata, so a read line passes only when its ordinal
    // column equals this exact text.
    return fit(" " + cut(num_text(ordinale), 3), k::kOrdinale.larghezza);
}

std::string campo_km(Km km) {
    // Four characters, the span km_di_voce reads back.
    return pad(km.text(), 4);
}

std::string tracciato_errore(int ordinale, const VoceErrore& v) {
    std::string r = campo_ordinale(ordinale);
    r += fit(v.partner, k::kPartner.larghezza);
    r += fit(cut(v.numero_qso, 5), k::kNumeroQso.larghezza);
    r += fit(v.tipo, k::kTipo.larghezza);
    r += fit(v.registrato, k::kRegistrato.larghezza);
    // The corrected area takes its width from the entry, so the wider area of a time entry moves
    // the km column; this is why campo_km_di_voce reads kKmTime for those entries.
    r += fit(v.corretto, v.larghezza_corretto);
    // Appended as given: padded by campo_km, "0" for a unique entry, or the distance text for not
    // in log.
    r += v.km;
    return r;
}

namespace {

// The widths of the values inside the two value areas.
constexpr std::size_t kNumero = 3;    // the serial number: the last 3 characters of report and number
constexpr std::size_t kProvincia = 2; // a province
constexpr std::size_t kLocatore = 6;  // a locator
// The two times and the difference mark in the time entry's areas: the mark two columns after the time.
constexpr Colonna kOra{1, 4};
constexpr Colonna kMarca{7, 4};

// A corrected-value area of `larghezza` columns: `valore`, which fills `posto` columns, then blanks up to the
// closing "-" in the area's last column.
std::string chiuso(std::string valore, std::size_t posto, std::size_t larghezza = k::kCorretto.larghezza) {
    // Example: valore "MI" with posto 2 in a w-column area gives "MI", then w-3 blanks, then "-"
    // in column w.
    return valore + std::string(larghezza - 1 - posto, ' ') + "-";
}

VoceErrore voce(std::string_view partner, std::string_view numero_qso, std::string_view tipo,
                std::string registrato, std::string corretto, std::string km) {
    return {std::string(partner),  std::string(numero_qso), std::string(tipo),
            std::move(registrato), std::move(corretto),     std::move(km)};
}

} // namespace

VoceErrore voce_num_ric(std::string_view partner, std::string_view numero_qso, std::string_view ricevuto,
                        std::string_view inviato_partner, Km km) {
    // Two values with the same serial number differ in their report (or in a number longer than three
    // characters): the entry shows both values whole, so that the line says what differs.
    if (right(ricevuto, kNumero) == right(inviato_partner, kNumero) && ricevuto != inviato_partner) {
        // All columns except the last, which holds the closing "-".
        const std::size_t posto = k::kCorretto.larghezza - 1;
        const std::string inviato = cut(trim(inviato_partner), posto);
        return voce(partner, numero_qso, tipo_errore::kNumRic, trim(ricevuto),
                    chiuso(inviato, inviato.size()), campo_km(km));
    }
    return voce(partner, numero_qso, tipo_errore::kNumRic, right(ricevuto, kNumero),
                chiuso(right(inviato_partner, kNumero), kNumero), campo_km(km));
}

VoceErrore voce_prov_ric(std::string_view partner, std::string_view numero_qso, std::string_view ricevuta,
                         std::string_view del_partner, Km km) {
    return voce(partner, numero_qso, tipo_errore::kProvRic, fit(ricevuta, kProvincia),
                chiuso(fit(del_partner, kProvincia), kProvincia), campo_km(km));
}

VoceErrore voce_time(std::string_view partner, std::string_view numero_qso, std::string_view ora_stazione,
                     std::string_view ora_partner, std::string_view marca, Km km) {
    std::string corretto;
    scrivi_campo(corretto, kOra, ora_partner);
    // The mark's area ends at kMarca.fine(), which is the filled width passed to chiuso below.
    scrivi_campo(corretto, kMarca, marca);
    VoceErrore v = voce(partner, numero_qso, tipo_errore::kTime, fit(ora_stazione, kOra.larghezza),
                        chiuso(std::move(corretto), kMarca.fine(), kLarghezzaCorrettoTime), campo_km(km));
    // voce fills only six fields, so the wider time area is set here for tracciato_errore to use.
    v.larghezza_corretto = kLarghezzaCorrettoTime;
    return v;
}

VoceErrore voce_call(std::string_view partner, std::string_view numero_qso, std::string_view corretto,
                     Km km) {
    const std::size_t posto = k::kCorretto.larghezza - 1;
    // The recorded value of a call entry is the partner's call itself; the corrected call fills
    // every column but the last.
    return voce(partner, numero_qso, tipo_errore::kCall, std::string(partner),
                chiuso(fit(corretto, posto), posto), campo_km(km));
}

VoceErrore voce_locator(std::string_view partner, std::string_view numero_qso, std::string_view registrato,
                        std::string_view corretto, Km km) {
    return voce(partner, numero_qso, tipo_errore::kLocator, fit(registrato, kLocatore),
                chiuso(fit(corretto, kLocatore), kLocatore), campo_km(km));
}

VoceErrore voce_unico(std::string_view partner, std::string_view numero_qso) {
    // A unique entry has an empty corrected area, with no closing "-", and a km of "0".
    return voce(partner, numero_qso, tipo_errore::kUnico, std::string(partner), std::string(), "0");
}

VoceErrore voce_not_in_log(std::string_view partner12, std::string_view distanza) {
    // The QSO number is "000" and the corrected area is blanks closed by "-"; the distance text
    // goes in unchanged.
    return voce(partner12, "000", tipo_errore::kNotInLog, std::string(), chiuso(std::string(), 0),
                std::string(distanza));
}

std::string_view partner_di_voce(std::string_view riga) {
    return campo(riga, k::kPartner);
}

std::string_view numero_di_voce(std::string_view riga) {
    return campo(riga, k::kOrdinale.prime(3));
}

std::string_view numero_qso_di_voce(std::string_view riga) {
    return campo(riga, k::kNumeroQso.prime(3));
}

std::string_view tipo_di_voce(std::string_view riga, std::size_t n) {
    return campo(riga, k::kTipo.prime(n));
}

std::string_view campo_km_di_voce(std::string_view riga) {
    // Time entries have a wider corrected area, so their km sits at kKmTime rather than kKm.
    const bool time = tipo_di_voce(riga) == tipo_errore::kTime;
    return campo(riga, time ? k::kKmTime : k::kKm);
}

std::string_view km_di_voce(std::string_view riga) {
    return campo_km_di_voce(riga).substr(0, 4);
}

bool tipo_di_voce_noto(std::string_view riga) {
    const std::string_view tipo = tipo_di_voce(riga);
    for (std::string_view t : {tipo_errore::kNumRic, tipo_errore::kProvRic, tipo_errore::kTime,
                               tipo_errore::kCall, tipo_errore::kLocator, tipo_errore::kUnico})
        if (tipo == t)
            return true;
    // Not-in-log is matched by prefix, so its type column may carry more text; every other type
    // must match in full.
    return tipo.starts_with(tipo_errore::kNotInLog);
}

bool voce_ben_formata(std::string_view riga, int ordinale) {
    // A line shorter than the start of kKmTime is refused before any column is read.
    if (riga.size() < k::kKmTime.inizio || !tipo_di_voce_noto(riga))
        return false;
    if (campo(riga, k::kOrdinale) != campo_ordinale(ordinale))
        return false;
    const std::string_view km = campo_km_di_voce(riga);
    // After trimming blanks, the km must not start with "+" and must pass testo_numerico.
    return !trim_view(km).starts_with('+') && testo_numerico(km);
}

} // namespace volpe
