/*
 * Builds and reads the fixed-column rows of a category's classification file. Filing lays a new
 * row with `tracciato_classifica`, whose result columns hold the claimed km again and the
 * percentage field of no error. The check then rewrites those columns with
 * `riga_classifica_nuova`, or resets them with `riga_da_controllare` or `riga_non_esaminata`. Step
 * 6 appends the multiplier and the total with `riga_con_totale`. Every writer and reader takes its
 * columns from `colonne_cla` through `campo`, so the layout has one definition.
 */
#include "classification_file.h"

#include "common/text.h"
#include "contest/call_column.h"
#include "contest/categories.h"

#include <algorithm>
#include <cmath>

namespace volpe {

// The three literals join into one line, and "Pwr" starts at column 48: readers find
// `kMarcaIntestazioneCla` there, so the titles before it must keep their widths.
const std::string_view intestazione_cla = "  Call       Locator Prov  Antenna             Pwr  Qso  Aslm    "
                                          "Qso DX     DX     QRB      Err  ErrQRB  "
                                          "Finale     % unici";

namespace {

// Part B spans columns 47-81.
constexpr std::size_t kParteB = 35;
constexpr std::size_t kCampoPercentuale = 8;

// Writes `text` over `field` from the 1-based position `start`, at most `len` characters (never past the
// end).
void sovrascrivi(std::string& field, std::size_t start, std::size_t len, std::string_view text) {
    // The count is capped by the room left after `start`, so a long text is cut rather than
    // lengthening the field.
    const std::size_t n = std::min({len, text.size(), field.size() - (start - 1)});
    field.replace(start - 1, n, text.substr(0, n));
}

// The percentage of errors per QSO as the row shows it: the ratio times 10000 in single precision cut to
// its first six characters, then divided by 100.
double percentuale_errori(int n_errori, double n_qso) {
    // The first test catches 0 and -0, the second NaN and infinities; either gives the field of 0.
    if (!(n_qso != 0.0) || !std::isfinite(n_qso))
        return 0.0;
    // For example, 1 error over 3 QSOs gives 3333.33…; cut to "3333.3", it reads back as 33.333.
    const float percentuale = static_cast<float>(n_errori) * 100.0f / static_cast<float>(n_qso) * 100.0f;
    const std::string corta = left(trim(num_text_single(percentuale)), 6);
    // The absolute value drops any sign before the value is scaled back by 100.
    return static_cast<double>(std::fabs(static_cast<float>(val(corta))) / 100.0f);
}

} // namespace

std::optional<std::filesystem::path> percorso_classifica(const ContestPaths& paths,
                                                         std::string_view categoria) {
    // A category code with no classification file name gives no path.
    auto nome = classification_file_name(categoria);
    if (!nome)
        return std::nullopt;
    return paths.in_field_day(*nome);
}

std::string campo_percentuale(double x) {
    // A whole number such as 0 becomes "0.0", so the field always shows a decimal point.
    std::string testo = trim(num_text_single(static_cast<float>(x)));
    if (testo.find('.') == std::string::npos)
        testo += ".0";
    std::string campo(kCampoPercentuale, ' ');
    // For example, x = 7.5 writes "7.5" from position 2, giving " 7.5  0 "; x = 33.333 keeps only
    // "33.3", from position 1.
    if (x > 99.999999)
        sovrascrivi(campo, 1, 3, testo);
    else if (x > 9.999999)
        sovrascrivi(campo, 1, 4, testo);
    else
        sovrascrivi(campo, 2, 3, testo);
    // Positions 6-7 always end as " 0", whatever the number wrote there, so position 8 is the only
    // column left free.
    sovrascrivi(campo, 6, 2, " 0");
    return campo;
}

namespace {

// Columns 92-122 of a row no check has scored: the errors and the km lost blank, the claimed km `qrb` again
// as the final score, and the percentage field of no error.
std::string esito_da_controllare(std::string_view qrb) {
    // The result is 5 + 8 blanks, the 10-character claimed km and the 8-character field: 31
    // characters, filling columns 92-122.
    return std::string(colonne_cla::kErr.larghezza + colonne_cla::kErrQrb.larghezza, ' ') + std::string(qrb) +
           campo_percentuale(0.0);
}

} // namespace

std::string tracciato_classifica(const CampiRigaArchiviata& d) {
    std::string campo_qso = d.campo_qso;
    // A QSO count that reads as 0 is filed as "1".
    if (val(campo_qso) == 0.0)
        campo_qso = "1";
    // The widths are 12 + 1 + 6 + 2 + 5 + 20, filling columns 1-46.
    const std::string parte_a = call_in_colonna(d.call_log) + " " + fit(d.campo_locatore, 6) + "  " +
                                fit(d.campo_provincia, 5) + fit(d.campo_antenna, 20);
    const std::string parte_b =
        fit(d.campo_potenza + " " + campo_qso + d.campo_asl + d.campo_calldx + " " + d.campo_qrbdx, kParteB);
    const std::string qrb = fit(d.campo_qrb, 10);
    return parte_a + parte_b + qrb + esito_da_controllare(qrb);
}

std::string riga_classifica_nuova(std::string_view riga, int n_errori, Km km_persi, double qrb_finale,
                                  double n_qso, bool odx_penalizzato) {
    // The result columns start at 92, so the first 91 characters are kept.
    const std::size_t prima_dell_esito = colonne_cla::kErr.inizio - 1;
    // Cut when longer and blank-padded when shorter: exactly 91 characters, whatever the row's
    // length.
    std::string out = pad(cut(riga, prima_dell_esito), prima_dell_esito);
    // Column 65 lies within the kept 91, so the mark is always written or cleared.
    out[colonne_cla::kMarcaOdx.inizio - 1] = odx_penalizzato ? '*' : ' ';
    out += fit(num_text(n_errori), colonne_cla::kErr.larghezza);
    // The column holds the km lost in the single-precision form the classification has always carried.
    out += fit(num_text_single(static_cast<float>(km_persi.value())), colonne_cla::kErrQrb.larghezza);
    out += fit(num_text(qrb_finale), colonne_cla::kFinale.larghezza);
    // A QSO count of 0 gives " 0.0  0 ", as in `percentuale_errori`.
    out += campo_percentuale(percentuale_errori(n_errori, n_qso));
    return out;
}

std::string riga_non_esaminata(std::string_view riga) {
    // The blanked range runs from column 90, eight columns into the claimed km, through the end of
    // ErrQRB at 104: 15 columns.
    const Colonna vuote = colonne_cla::kQrb.senza_prime(8).fino_a(colonne_cla::kErrQrb);
    // Padding first makes sure the range to blank exists in the row.
    std::string out = pad(riga, vuote.inizio + vuote.larghezza - 1);
    out.replace(vuote.inizio - 1, vuote.larghezza, vuote.larghezza, ' ');
    return out;
}

std::string riga_da_controllare(std::string_view riga) {
    const std::size_t prima_dell_esito = colonne_cla::kErr.inizio - 1;
    std::string out = pad(cut(riga, prima_dell_esito), prima_dell_esito);
    // An unchecked row carries no penalty mark.
    cancella_marca_odx(out);
    // The claimed km in columns 82-91 are repeated as the final score.
    return out + esito_da_controllare(campo(out, colonne_cla::kQrb));
}

void segna_marca_odx(std::string& riga) {
    const std::size_t i = colonne_cla::kMarcaOdx.inizio - 1;
    // A row that is too short is padded to 65 characters, so the mark lands in its column.
    if (riga.size() <= i)
        riga.resize(i + 1, ' ');
    riga[i] = '*';
}

void cancella_marca_odx(std::string& riga) {
    const std::size_t i = colonne_cla::kMarcaOdx.inizio - 1;
    // A row too short to reach column 65 has no mark to clear.
    if (riga.size() > i)
        riga[i] = ' ';
}

bool marca_odx(std::string_view riga) {
    return campo(riga, colonne_cla::kMarcaOdx) == "*";
}

std::string riga_con_totale(std::string_view riga, std::string_view moltiplicatore, std::string_view totale) {
    namespace k = colonne_cla;
    // The parts take 120 + 2 + 10 characters, so the scored row is always 132 long.
    return fit(riga, k::kMoltiplicatore.inizio - 1) + fit(moltiplicatore, k::kMoltiplicatore.larghezza) +
           fit_right(totale, k::kTotale.larghezza);
}

bool riga_gia_controllata(std::string_view riga) {
    // Only columns 92-101 are tested, so a Finale or percentage field present before the check
    // does not count.
    return campo(riga, colonne_cla::kEsito).find_first_not_of(' ') != std::string_view::npos;
}

bool coda_qrb_esito_in_bianco(std::string_view riga) {
    const std::string_view c = campo(riga, colonne_cla::kCodaQrbEsito);
    // The length test makes a row that ends before column 102 fail, even when what it has is
    // blank.
    return c.size() == colonne_cla::kCodaQrbEsito.larghezza &&
           c.find_first_not_of(' ') == std::string_view::npos;
}

bool uguali_prima_del_passo6(std::string_view a, std::string_view b) {
    const std::size_t n = colonne_cla::kPrimaDelPasso6.larghezza;
    // Both rows are fitted to 120, so a shorter row equals a longer one whose extra columns are
    // blank.
    return fit(a, n) == fit(b, n);
}

std::string titoli_riga_con_totale() {
    namespace k = colonne_cla;
    // Each title from the column where its values start: a number written with its leading blank starts one
    // column into its field; the locator's title starts in the blank before it, so that it ends before the
    // province's; the total is right-aligned, its title over its last six columns.
    const std::pair<std::size_t, std::string_view> titoli[] = {
        {k::kCall.inizio, "Call"},
        {k::kLocatore.inizio - 1, "Locatore"},
        {k::kProvincia.inizio, "Prov"},
        {k::kAntenna.inizio, "Antenna"},
        {k::kPotenza.inizio + 1, "Pwr"},
        {k::kQso.inizio, "Qso"},
        {k::kAsl.inizio, "Aslm"},
        {k::kCalldx.inizio, "Qso DX"},
        {k::kQrbdx.inizio, "Qrb DX"},
        {k::kQrb.inizio + 2, "Qrb"},
        {k::kErr.inizio + 1, "err"},
        {k::kErrQrb.inizio + 1, "errQRB"},
        {k::kFinale.inizio + 1, "Finale"},
        {k::kPercentuale.inizio + 1, "%"},
        {k::kMoltiplicatore.inizio, "Molt"},
        {k::kTotale.fine() - 5, "TOTALE"},
    };
    // Each title overwrites exactly its own length, so the line stays 132 long; "TOTALE" fills
    // columns 127-132.
    std::string t(kLunghezzaRigaConTotale, ' ');
    for (const auto& [colonna, titolo] : titoli)
        t.replace(colonna - 1, titolo.size(), titolo);
    return t;
}

bool riga_da_esaminare(std::string_view riga) {
    // The row must reach column 101, the end of `kEsito`.
    return riga.size() >= colonne_cla::kEsito.fine() && !riga_gia_controllata(riga);
}

std::string call_di_riga(std::string_view riga) {
    return std::string(call_di_riga_vista(riga));
}

std::array<std::string_view, 14> pezzi_esportati(std::string_view riga) {
    namespace k = colonne_cla;
    // The table is built once, in the order of the workbook's columns B to O.
    static constexpr std::array<Colonna, 14> kPezzi{{
        k::kCall,
        k::kLocatore,
        k::kAsl.prime(4),
        k::kProvincia,
        k::kAntenna,
        k::kPotenza.senza_prime(1).prime(4),
        k::kMarcaOdx.fino_a(k::kCalldx),
        k::kQrbdx.prime(4),
        k::kQso.prime(4),
        k::kQrb.senza_prime(1).prime(7),
        k::kErr.senza_prime(1),
        k::kErrQrb.senza_prime(1).prime(6),
        k::kFinale.senza_prime(1),
        {k::kMoltiplicatore.inizio - 1, k::kMoltiplicatore.larghezza + 2},
    }};
    std::array<std::string_view, 14> pezzi;
    for (std::size_t i = 0; i < kPezzi.size(); ++i)
        pezzi[i] = campo(riga, kPezzi[i]);
    return pezzi;
}

std::string_view call_di_riga_vista(std::string_view riga) {
    return rtrim_view(campo(riga, colonne_cla::kCall));
}

double qso_di_riga(std::string_view riga) {
    return val(campo(riga, colonne_cla::kQso.prime(4)));
}

double km_dichiarati_di_riga(std::string_view riga) {
    return val(campo(riga, colonne_cla::kQrb.prime(8)));
}

double km_finali_di_riga(std::string_view riga) {
    // Column 105, the sign column, is skipped, so only 106-113 are read.
    return val(campo(riga, colonne_cla::kFinale.senza_prime(1).prime(8)));
}

double totale_di_riga(std::string_view riga) {
    return val(campo(riga, colonne_cla::kTotale));
}

double km_validi_di_riga(std::string_view riga) {
    return val(campo(riga, colonne_cla::kFinale.senza_prime(1).prime(6)));
}

} // namespace volpe
