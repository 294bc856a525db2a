#pragma once
// The REG1TEST QSO record (`tracciato_qso_edi`) and its split into fields.
//
// A record is one line of fifteen fields separated by fourteen ";": date (YYMMDD), time (HHMM), worked call,
// mode, sent report, sent serial, received report, received serial, received exchange, received locator,
// points, and the four markers (new exchange, new locator, new country, duplicate "D"). Fields 12 to 15
// travel as one tail: the text from the eleventh ";" (included) to the end of the line.
//
// These functions are pure: they take a line and return values; nothing here reads or writes a file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace volpe {

// Separators of a complete record.
inline constexpr int kSeparatoriRecordQso = 14;
// Separators a record needs to be split: the first eleven delimit fields 1 to 11.
inline constexpr int kSeparatoriCampiQso = 11;

// The first eleven fields of a record (untouched, blanks included) and the tail from the eleventh ";" on.
struct CampiRecordQso {
    std::array<std::string, 11> campo; // campo[0] is field 1 (date) ... campo[10] is field 11 (points)
    std::string coda;                  // ";" new exchange ";" new locator ";" new country ";" duplicate
};

// Splits a record at its first eleven ";". nullopt when the record holds fewer than eleven.
std::optional<CampiRecordQso> campi_record_qso(std::string_view record);

// The same split as views into the record (valid while the record is).
struct CampiRecordVista {
    std::array<std::string_view, 11> campo;
    std::string_view coda;

    // The worked call (field 3) as the pools' readers key it: cut to the 12 columns of a call, trailing
    // blanks removed.
    std::string_view call_lavorato() const;
};
std::optional<CampiRecordVista> campi_record_vista(std::string_view record);
// Where each of the first eleven fields of a record ends: the place of its ";". False for a record with fewer
// than eleven.
bool fine_dei_campi(std::string_view record, std::array<std::size_t, 11>& fine);

// Serial-number fill of the normalisation and of the validation: a field of exactly one character gets "00"
// in front, one of exactly two characters "0" (a blank counts as a character); any other length is kept.
std::string riempi_progressivo(std::string_view campo);

// The normalised form of one record: fields trimmed and cut to their widths (date 8, time 8, call 12, sent
// report 3, sent serial 5, received report 3, received serial 5, exchange 6 (all blanks: empty), locator 8),
// serials zero-filled first, the mode unchanged, the points trimmed and not cut, the tail unchanged; the
// whole line upper-cased (ASCII). nullopt when the record has fewer than eleven ";".
std::optional<std::string> normalizza_record_qso(std::string_view record);

// The current-record fields of a record as every reader of the stores cuts them (`dividi_record_qso`): each
// field is the text followed by blanks and cut to its width (date 8, time 8, mode 3, reports 3, serials 5,
// exchange 6, locator 8); the call is the field followed by 9 blanks and cut to 12; the points lose their
// trailing blanks and are not cut. Nothing is upper-cased here.
struct RecordQso {
    std::string qso_data;
    std::string qso_ora;
    std::string qso_call;
    std::string qso_modo;
    std::string qso_rst_inviato;
    std::string qso_num_inviato;
    std::string qso_rst_ricevuto;
    std::string qso_num_ricevuto;
    std::string qso_scambio;
    std::string qso_locatore;
    std::string qso_punti;
    std::string coda;

    std::string qso_call_trim() const;     // call without trailing blanks
    std::string qso_locatore_trim() const; // locator without trailing blanks
};

// Where field `n` (from 1) of a record starts: just after its (n-1)-th ";" (0 for field 1); nullopt when the
// record holds fewer ";".
std::optional<std::size_t> inizio_campo_record(std::string_view record, int n);

// The worked-call field (the third) of a record or of a line that starts with one (a pool line), blanks kept,
// as a view into it; nullopt when it holds fewer than three ";".
std::optional<std::string_view> call_del_record(std::string_view record);

// The worked-call field as every reader cuts it: followed by 9 blanks and cut to 12 (a call of two characters
// or fewer stays shorter).
std::string campo_call_qso(std::string_view campo);

// nullopt when the record has fewer than eleven ";".
std::optional<RecordQso> dividi_record_qso(std::string_view record);

// The time of day of a QSO's time field in minutes: its first two characters are the hours (0-23), its
// last two the minutes (0-59), each of one or two digits; -1 when the field is no time of day ("2460",
// "12a5", empty).
int minuti_ora_qso(std::string_view ora);

// A serial-number field in its normal form: cut to 5 characters, blanks removed; then none gives "000", one
// or two characters get zeros in front up to three, four keep their last three, three and five stay.
std::string numero_normale(std::string_view campo);

// A report and a serial number as the exchange checks compare them: the report field cut or filled with
// blanks to 3 characters, then the serial in its normal form (`numero_normale`); 6 or 8 characters in all,
// held without a heap string so a table of QSOs keeps them in its rows.
struct ValoreScambio {
    std::array<char, 8> testo{};
    std::uint8_t n = 0;

    std::string_view vista() const { return {testo.data(), n}; }
};
ValoreScambio valore_scambio(std::string_view rapporto, std::string_view numero);

// What the exchange checks compare in a record: the first character of the mode field as logged, as a number
// (256 for an empty field); the sent and the received report and serial (`valore_scambio`); the received
// exchange cut to 6 characters, blanks removed at both ends (a view into the record).
struct ValoriScambio {
    std::uint16_t codice_modo = 256;
    ValoreScambio inviato;
    ValoreScambio ricevuto;
    std::string_view scambio;
};
ValoriScambio valori_scambio(const CampiRecordVista& campi);

// True when the record ends with ";D" (the station marks the QSO as a duplicate).
bool record_marcato_doppio(std::string_view record);

} // namespace volpe
