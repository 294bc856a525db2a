/*
 * Writes and reads every line of a station's error list except the entries: the six-line header,
 * the undeclared-duplicate lines and the five-line score block. It also splits a whole list into
 * those parts. Writers lay fixed fields at their columns and append the rest after labels. Readers
 * first check fixed marks (rules, labels, the duplicate mark), returning nullopt when one is
 * missing, then cut fields by column. parti_lista_errori chains the readers top to bottom, and
 * lista_errori_tagliata uses the duplicate mark to cut a list back to what the intake wrote.
 */
#include "contest/error_list_file.h"

#include "common/call_rule.h"
#include "common/text.h"

#include <algorithm>

namespace volpe {

namespace {

namespace testi = testi_intestazione_lista;

// The contest line and the line after it in each form of the header.
constexpr std::string_view kContestInserimento = "                  Error list contest   ";
constexpr std::string_view kAnnoInserimento = "    year  ";
constexpr std::string_view kBandaInserimento = " 144 Mhz";
constexpr std::string_view kContestRicreata = "         Lista errori contest ";
constexpr std::string_view kAnnoRicreata = "   ";
constexpr std::string_view kNotaRicreata =
    "  ---->   il report degli errori originale \xE8 stato cancellato   <----- ";
constexpr std::string_view kBandaRicreata = " 144M";

// A line of `n` characters `c`, nothing else.
bool regola(std::string_view riga, char c, std::size_t n) {
    // The length must match as well as the content: a rule of 76 or 78 "=" does not count.
    return riga.size() == n && riga.find_first_not_of(c) == std::string_view::npos;
}

// The field after `etichetta` at the head of `resto`, up to `seguente` (the end of the line when it is empty
// or missing); `resto` is left at `seguente`. Empty, `resto` untouched, when `resto` does not begin with the
// label.
std::string dopo_etichetta(std::string_view& resto, std::string_view etichetta, std::string_view seguente) {
    if (!resto.starts_with(etichetta))
        return {};
    resto.remove_prefix(etichetta.size());
    // With no following label, or one not found, the field runs to the end of the line and resto
    // is emptied, so every later label reads empty. Example: resto "Loc. JN55AB     Declared: ..."
    // gives "JN55AB" and leaves resto at "     Declared:".
    const std::size_t fine = seguente.empty() ? std::string_view::npos : resto.find(seguente);
    std::string campo_letto(resto.substr(0, fine));
    resto.remove_prefix(fine == std::string_view::npos ? resto.size() : fine);
    return campo_letto;
}

// A number of the score block: its sign blank (or "-"), its digits, one blank after.
std::string stampato(double v) {
    return num_text(v) + " ";
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The header.

std::string campo_dichiarati(double dichiarati) {
    // Ten blanks always bring the text past 7 columns, so the cut both fills a short number and
    // trims a long one.
    return cut(num_text(dichiarati) + std::string(10, ' '), 7);
}

IntestazioneListaErrori
IntestazioneListaErrori::dell_inserimento(std::string_view nome_contest, std::string_view anno,
                                          std::string_view call_log, std::string_view locatore,
                                          std::string_view dichiarati, std::string_view categoria) {
    IntestazioneListaErrori h;
    h.riga_contest = std::string(kContestInserimento) + std::string(nome_contest) +
                     std::string(kAnnoInserimento) + std::string(anno);
    h.call = call_in_file_name(call_log);
    h.locatore = std::string(locatore);
    h.dichiarati = std::string(dichiarati);
    h.banda = std::string(kBandaInserimento);
    h.categoria = std::string(categoria);
    return h;
}

IntestazioneListaErrori IntestazioneListaErrori::ricreata(std::string_view nome_contest,
                                                          std::string_view anno, std::string_view call,
                                                          std::string_view locatore, double dichiarati,
                                                          std::string_view categoria) {
    IntestazioneListaErrori h;
    h.riga_contest = std::string(kContestRicreata) + std::string(nome_contest) + std::string(kAnnoRicreata) +
                     std::string(anno);
    h.nota = std::string(kNotaRicreata);
    h.call = std::string(call);
    h.locatore = std::string(locatore);
    // Unlike the intake's form, the number is formatted here into its 7-column field.
    h.dichiarati = campo_dichiarati(dichiarati);
    h.banda = std::string(kBandaRicreata);
    h.categoria = std::string(categoria);
    return h;
}

std::vector<std::string> IntestazioneListaErrori::righe() const {
    std::string stazione;
    scrivi_campo(stazione, colonne_intestazione_lista::kEtichettaCall, testi::kCall);
    scrivi_campo(stazione, colonne_intestazione_lista::kCall, call);
    // The fields after the call are appended without padding, each right after its label, which is
    // why leggi finds them by label rather than by column.
    stazione += std::string(testi::kLocatore) + locatore + std::string(testi::kDichiarati) + dichiarati +
                std::string(testi::kBanda) + banda + std::string(testi::kCategoria) + categoria;
    return {std::string(kLarghezzaRegolaLista, '='),
            riga_contest,
            nota,
            std::move(stazione),
            std::string(kLarghezzaRegolaLista, '-'),
            std::string(testi::kTitoliColonne)};
}

std::optional<IntestazioneListaErrori>
IntestazioneListaErrori::leggi(const std::vector<std::string_view>& righe) {
    if (righe.size() < kRigheIntestazioneLista || !regola(righe[0], '=', kLarghezzaRegolaLista) ||
        !regola(righe[4], '-', kLarghezzaRegolaLista) || !righe[5].starts_with(testi::kInizioTitoli) ||
        !righe[3].starts_with(testi::kCall))
        return std::nullopt;
    IntestazioneListaErrori h;
    h.riga_contest = std::string(righe[1]);
    h.nota = std::string(righe[2]);
    const std::string_view stazione = righe[3];
    h.call = std::string(rtrim_view(campo(stazione, colonne_intestazione_lista::kCall)));
    std::string_view resto = campo(stazione, {colonne_intestazione_lista::kCall.fine() + 1});
    h.locatore = dopo_etichetta(resto, testi::kLocatore, testi::kDichiarati);
    h.dichiarati = dopo_etichetta(resto, testi::kDichiarati, testi::kBanda);
    h.banda = dopo_etichetta(resto, testi::kBanda, testi::kCategoria);
    h.categoria = dopo_etichetta(resto, testi::kCategoria, {});
    return h;
}

std::vector<std::string> intestazione_lista_errori(std::string_view nome_contest, std::string_view anno,
                                                   std::string_view call_log, std::string_view locatore,
                                                   std::string_view dichiarati, std::string_view categoria) {
    return IntestazioneListaErrori::dell_inserimento(nome_contest, anno, call_log, locatore, dichiarati,
                                                     categoria)
        .righe();
}

// ---------------------------------------------------------------------------------------------------------
// The undeclared duplicates.

std::string tracciato_doppio_non_dichiarato(std::string_view call, double km) {
    std::string r;
    // Fields are laid in column order: the mark at 27-40, the call at 45-56, "-" at 68, then the
    // km appended from column 69.
    scrivi_campo(r, colonne_doppio::kMarca, kMarcaDoppioNonDichiarato);
    scrivi_campo(r, colonne_doppio::kCall, call);
    scrivi_campo(r, colonne_doppio::kChiusura, "-");
    r += num_text(km);
    return r;
}

bool riga_doppio_non_dichiarato(std::string_view riga) {
    // Looser than leggi_doppio_non_dichiarato, which wants the mark at columns 27-40: a line with
    // the mark elsewhere counts here but reads as nullopt there.
    return riga.find(kMarcaDoppioNonDichiarato) != std::string_view::npos;
}

std::optional<DoppioNonDichiarato> leggi_doppio_non_dichiarato(std::string_view riga) {
    if (campo(riga, colonne_doppio::kMarca) != kMarcaDoppioNonDichiarato)
        return std::nullopt;
    return DoppioNonDichiarato{std::string(rtrim_view(campo(riga, colonne_doppio::kCall))),
                               val(campo(riga, colonne_doppio::kKm))};
}

// ---------------------------------------------------------------------------------------------------------
// The score block.

std::vector<std::string> blocco_punteggio_finale(double dichiarati, double finale) {
    namespace c = colonne_blocco;
    std::string trattini;
    scrivi_campo(trattini, c::kRegola, std::string(c::kRegola.larghezza, '-'));
    std::string persi;
    scrivi_campo(persi, c::kSegnoPersi, "-");
    // The km lost are the claimed less the final score; for example, 1500 claimed and 1200 final
    // print 300 after the "-" at column 67.
    persi += stampato(dichiarati - finale);
    std::string validi;
    scrivi_campo(validi, c::kEtichetta, testi_blocco::kDichiarati);
    validi += stampato(dichiarati);
    std::string finale_riga;
    scrivi_campo(finale_riga, c::kEtichetta, testi_blocco::kFinale);
    finale_riga += stampato(finale);
    return {trattini, std::move(persi), std::move(validi), trattini, std::move(finale_riga)};
}

std::optional<BloccoPunteggio> leggi_blocco_punteggio(const std::vector<std::string_view>& righe,
                                                      std::size_t k) {
    namespace c = colonne_blocco;
    // The rule is known by its blanks and its first five "-".
    static const std::string inizio_regola = std::string(c::kRegola.inizio - 1, ' ') + "-----";
    // Requiring k + 5 to equal the size both keeps the block at the list's end and keeps k + 4 in
    // range; line k + 3, the second rule, is not checked.
    if (k + kRigheBloccoPunteggio != righe.size() || !righe[k].starts_with(inizio_regola) ||
        !campo(righe[k + 2], c::kEtichetta).starts_with(testi_blocco::kDichiarati) ||
        !campo(righe[k + 4], c::kEtichetta).starts_with(testi_blocco::kFinale))
        return std::nullopt;
    // The lost km are read from column 68, past the "-" at 67, so they come back as the positive
    // amount written (300 in the example above).
    return BloccoPunteggio{val(campo(righe[k + 1], c::kNumero)), val(campo(righe[k + 2], c::kNumero)),
                           val(campo(righe[k + 4], c::kNumero))};
}

// ---------------------------------------------------------------------------------------------------------
// The list in its parts.

std::optional<PartiListaErrori> parti_lista_errori(const std::vector<std::string_view>& righe) {
    std::optional<IntestazioneListaErrori> intestazione = IntestazioneListaErrori::leggi(righe);
    if (!intestazione)
        return std::nullopt;
    PartiListaErrori p;
    p.intestazione = std::move(*intestazione);
    std::size_t k = kRigheIntestazioneLista;
    // The first line without the mark ends the duplicates.
    while (k < righe.size() && riga_doppio_non_dichiarato(righe[k]))
        ++k;
    p.fine_doppi = k;
    // At most one empty line is skipped; a second one counts as an entry.
    if (k < righe.size() && righe[k] == kRigaDopoDoppi)
        ++k;
    p.inizio_voci = k;
    p.fine_voci = righe.size();
    // The block closes the list: it stands in its last five lines, after what the intake wrote.
    if (righe.size() >= k + kRigheBloccoPunteggio) {
        const std::size_t inizio_blocco = righe.size() - kRigheBloccoPunteggio;
        if ((p.blocco = leggi_blocco_punteggio(righe, inizio_blocco)))
            p.fine_voci = inizio_blocco;
    }
    return p;
}

std::vector<std::string> lista_errori_tagliata(const std::vector<std::string>& righe) {
    std::size_t tieni = kRigheIntestazioneLista;
    for (std::size_t k = righe.size(); k > 0; --k)
        if (riga_doppio_non_dichiarato(righe[k - 1])) {
            tieni = k;
            break;
        }
    // Keeps a list shorter than the header from being copied past its end.
    tieni = std::min(tieni, righe.size());
    return {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(tieni)};
}

} // namespace volpe
