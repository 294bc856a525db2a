/*
 * Lists a band classification in its window, deletes a station from it after three confirmations,
 * and prints it as pages of 40 rows. `riempi` keeps the rows it lists in `righe_`, so `elenca`
 * must run before a click on the list can find a station. `righe_` stays aligned with the list:
 * index 0 is the header and each later index is a station position. A completed deletion reads the
 * classification file again and lists it afresh.
 */
#include "classification/cla_banda.h"

#include "classification/log_deletion.h"
#include "common/error_trap.h"
#include "common/errors.h"
#include "common/fs_util.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/cla_banda_controls.h"
#include "contest/classification_file.h"
#include "contest/classification_rows.h"

#include <cstdio>

namespace volpe::classification {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFont = "courier New";
constexpr std::size_t kLineaOrizzontale = 90;
constexpr std::size_t kLineaVerticale = 130;
// The position stands left-aligned in a field of five characters, and is always followed by a blank: a
// position of five digits or more pushes its row to the right rather than run into the call.
constexpr std::size_t kCampoPosizione = 5;

// Blanks that centre the heading: none when the name is too long to centre.
std::string centratura(int larghezza, std::size_t lunghezza) {
    // Integer division splits the spare width. For example, width 50 and length 21 give (50-21)/2
    // = 14 blanks. A length over the width gives a negative n, which becomes no blanks.
    const int n = (larghezza - static_cast<int>(lunghezza)) / 2;
    return std::string(n > 0 ? static_cast<std::size_t>(n) : 0, ' ');
}

std::string data_breve(const CalendarDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day, d.month, d.year);
    return buf;
}

void intestazione(Printer& s, const DatiStampa& d) {
    // Counts the name, the year and the one blank printed between them.
    const std::size_t l = d.nome_contest.size() + d.anno_contest.size() + 1;
    // Drops the last four characters (".cla") to show the category; a name shorter than four gives
    // an empty category.
    const std::string categoria =
        cut(d.nome_cla_mostra, d.nome_cla_mostra.size() >= 4 ? d.nome_cla_mostra.size() - 4 : 0);
    s.font(kFont, 20);
    if (d.orientamento == Orientation::Landscape) {
        s.line(centratura(50, l) + "    Classifica contest " + d.nome_contest + " " + d.anno_contest);
        s.line("");
        s.font(kFont, 14);
        s.line("                           categoria: " + categoria);
        s.line(std::string(kLineaOrizzontale, '-'));
        s.font(kFont, 10);
        s.line(msg_banda::kIntestazioneStampa);
        s.line("");
        // Each branch ends by setting the font the station rows are printed in: 10 in landscape, 7
        // in portrait.
        s.font(kFont, 10);
    } else {
        s.line("                Classifica contest");
        s.line(centratura(46, l) + d.nome_contest + " " + d.anno_contest);
        s.line("");
        s.font(kFont, 14);
        s.line("           categoria: " + categoria);
        s.font(kFont, 7);
        s.line(std::string(kLineaVerticale, '-'));
        s.line(msg_banda::kIntestazioneStampa);
        s.line("");
        s.font(kFont, 7);
    }
}

void piede(Printer& s, const DatiStampa& d, int pagina) {
    s.font(kFont, 14);
    if (d.orientamento == Orientation::Landscape) {
        s.line(std::string(kLineaOrizzontale, '-'));
    } else {
        s.font(kFont, 7);
        s.line(std::string(kLineaVerticale, '-'));
    }
    // The foot ends with the date as dd/mm/yyyy and the page number counted from 1.
    s.font(kFont, 8);
    s.line(data_breve(d.oggi) + "   pag. " + num_text(pagina));
}

// The classification file the console shows, in the contest folder; only a bare file name is taken.
fs::path percorso_mostrato(const ContestPaths& paths, const std::string& nome) {
    // A name holding a folder part is refused, so the path built stays inside the contest folder;
    // the throw is reported by the caller's error trap.
    if (!is_bare_file_name(nome))
        throw VolpeError(errnum::kFileNotFound, "no classification named by the console", nome,
                         ErrorCause::None);
    return paths.in_field_day(nome);
}

} // namespace

std::optional<fs::path> stampa_classifica(Printer& s, const std::vector<std::string>& righe,
                                          const DatiStampa& d) {
    s.orientation(d.orientamento);
    s.whole_pages(); // a page's heading, its 40 rows and its foot stay on one sheet
    // Row 0 is the header and is not counted. For example, 85 rows give n = 84 and (84+39)/40 = 3
    // pages, and page 3 prints positions 81..84.
    const std::size_t n = righe.empty() ? 0 : righe.size() - 1;
    const std::size_t pagine = (n + kRighePerPagina - 1) / kRighePerPagina;
    for (std::size_t p = 0; p < pagine; ++p) {
        if (p > 0)
            s.new_page();
        intestazione(s, d);
        const std::size_t ultima = std::min(n, (p + 1) * kRighePerPagina);
        for (std::size_t k = p * kRighePerPagina + 1; k <= ultima; ++k)
            s.line(pad(std::to_string(k) + ' ', kCampoPosizione) + righe[k]);
        piede(s, d, static_cast<int>(p) + 1);
    }
    return s.end();
}

std::string nome_da_bandaesame(std::string_view bandaesame) {
    // For "C:\dir\XX.cla" or "dir/XX.cla" this gives "XX.cla"; with no separator the whole text is
    // the name.
    const std::size_t pos = bandaesame.find_last_of("\\/");
    return std::string(pos == std::string_view::npos ? bandaesame : bandaesame.substr(pos + 1));
}

std::string titolo_cla_banda(std::string_view anno_contest) {
    return "Volpe Brughiera " + std::string(anno_contest) + " - Classifica di banda";
}

ClaBanda::ClaBanda(const ContestPaths& paths, Screen& screen, Dialogs& dialogs)
    : paths_(paths), screen_(screen), dialogs_(dialogs) {}

void ClaBanda::Cancella_log_Click(bool& cancellazione_abilitata) {
    // Only the caller's flag is set; this class keeps no armed state of its own.
    dialogs_.message(msg_banda::kCancellazioneAbilitata);
    cancellazione_abilitata = true;
}

void ClaBanda::riempi(std::string_view contenuto) {
    // Both are cleared together so that list row i and righe_[i] are always the same row.
    righe_.clear();
    screen_.list_clear(ctl::cla_banda::visualizza_classifica);
    for (std::string_view riga : split_line_views(contenuto)) {
        // Blank lines are skipped here and in stampa_cla_Click, so positions agree between the
        // list and the print-out.
        if (riga.empty())
            continue;
        // The first kept row is the header; each later row is numbered by the count kept so far,
        // so 1, 2, and so on.
        screen_.list_add(ctl::cla_banda::visualizza_classifica,
                         righe_.empty() ? voce_intestazione(riga)
                                        : voce_classifica(riga, static_cast<int>(righe_.size())));
        righe_.emplace_back(riga);
    }
}

std::string domanda_con_stazione(std::string_view domanda, std::string_view call) {
    return std::string(domanda) + "\r Stazione : " + std::string(call);
}

void ClaBanda::elenca(std::string_view contenuto, std::string_view nome_cla_mostra) {
    riempi(contenuto);
    screen_.text(ctl::cla_banda::Text1, nome_cla_mostra);
}

bool ClaBanda::visualizza_classifica_Click(int indice, bool cancellazione_abilitata, int& log_cancellato,
                                           std::string_view bandaesame) {
    // Index 0 is the header and cannot be deleted; any index past the kept rows is ignored.
    if (!cancellazione_abilitata || indice <= 0 || static_cast<std::size_t>(indice) >= righe_.size())
        return false;
    // The station of the row chosen, as the classification holds it.
    const std::string riga = righe_[static_cast<std::size_t>(indice)];
    const std::string call = trim(call_di_riga_vista(riga));
    // Cancel and No both stop the deletion, as does any answer but Yes to the next two questions.
    if (dialogs_.yes_no_cancel(domanda_con_stazione(msg_banda::kSeiSicuro, call),
                               msg_banda::kTitoloSeiSicuro) != Answer::Yes)
        return false;
    if (dialogs_.yes_no(domanda_con_stazione(msg_banda::kProcedo, call), msg_banda::kTitoloProcedo) !=
        Answer::Yes)
        return false;
    if (dialogs_.yes_no(domanda_con_stazione(msg_banda::kCancello, call), msg_banda::kTitoloCancello) !=
        Answer::Yes)
        return false;
    const std::string nome = nome_da_bandaesame(bandaesame);
    // The first two characters of this name are taken as the deletion's category.
    const std::string nome_cla_mostra = cut(nome, nome.size() >= 4 ? nome.size() - 4 : 0);
    // Reset before the attempt, so a refused or failed deletion leaves 0.
    log_cancellato = 0;
    if (!cancella_log_da_classifica(paths_, riga, nome_cla_mostra, dialogs_))
        return false;
    log_cancellato = 1;
    in_trap(dialogs_, 6, msg_banda::kCodaClick, [&] {
        // The list is emptied first: a classification that cannot be read leaves it empty.
        righe_.clear();
        screen_.list_clear(ctl::cla_banda::visualizza_classifica);
        riempi(read_bytes(percorso_mostrato(paths_, nome)));
    });
    return true;
}

void ClaBanda::stampa_cla_Click(bool classifica_caricata, std::string_view bandaesame,
                                const std::string& nome_contest, const std::string& data_inizio_contest,
                                Orientation orientamento, const Clock& clock, Printer& stampante) {
    if (!classifica_caricata) {
        dialogs_.message(msg_banda::kNessunaClassifica);
        return;
    }
    DatiStampa d{nome_contest, "20" + cut(data_inizio_contest, 2), nome_da_bandaesame(bandaesame),
                 clock.today(), orientamento};
    // The step code handed to the trap: 4 while the file is read, raised to 8 once printing
    // starts.
    int linea = 4;
    in_trap(dialogs_, linea, msg_banda::kCodaStampa, [&] {
        std::vector<std::string> righe;
        for (std::string& r : read_lines(percorso_mostrato(paths_, d.nome_cla_mostra)))
            if (!r.empty())
                righe.push_back(std::move(r));
        linea = 8;
        // A path comes back only when the document went to a PDF file; printing on a printer shows
        // no message.
        if (const auto pdf = stampa_classifica(stampante, righe, d))
            dialogs_.message(std::string(msg_banda::kStampaPdf) + pdf->string());
    });
}

} // namespace volpe::classification
