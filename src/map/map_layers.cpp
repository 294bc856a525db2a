/*
 * Runs the ticked layers of the map panel once and gathers everything the window needs into one
 * result. A one-use Corsa holds the paths, the options and the caller's StatoMappa. Its esegui
 * zeroes the field counts and writes the grid, calls the locator, station and square layers in
 * that order, and adds the field frame last. Each layer reads its file whole, turns every line
 * into a position kept in the shared state, appends a circle for it, counts its field, and then
 * copies the counts to the grid.
 */
#include "map/map_layers.h"

#include "common/error_trap.h"
#include "common/errors.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/coerenza_archivi.h"
#include "contest/station_list.h"
#include "contest/stats_work_files.h"
#include "contest/store_formats.h"

#include <filesystem>

namespace volpe::mappe {

namespace {

// Step numbers that the error message shows.
namespace passo {
constexpr int kInizio = 0;
constexpr int kLocatori = 400;
constexpr int kLocatori12 = 402;
constexpr int kLocatori3 = 403;
constexpr int kTestPartecipanti = 405;
constexpr int kPartecipanti = 410;
constexpr int kQuadrati = 430;
constexpr int kCampi = 440;
} // namespace passo

// What the band text selects; an unknown text selects no file and no band.
struct Banda {
    std::string_view file_locatori;
    std::string_view file_quadrati;
    std::string_view banda_scelta;
};

// All three band texts choose the same two work files and the band "144M"; "144 LP", for instance,
// gives kLocNoDoppi, kQuadrati and "144M". Any other text gives empty names, so when the folder
// exists the locator and square layers fail on file-not-found and the station layer places no
// station.
Banda banda_di(std::string_view frequenza) {
    if (frequenza == kBanda144 || frequenza == kBandaLP || frequenza == kBandaMS)
        return {stats_names::kLocNoDoppi, stats_names::kQuadrati, "144M"};
    return {};
}

// The lines of a file of the contest folder. A missing folder is a path not found (76), a missing file, or
// no file name at all (an unknown band text), a file not found (53).
std::vector<std::string> leggi(const ContestPaths& paths, std::string_view nome) {
    if (!std::filesystem::is_directory(paths.field_day()))
        throw VolpeError(errnum::kPathNotFound, "path not found: " + paths.field_day().string());
    if (nome.empty())
        throw VolpeError(errnum::kFileNotFound, "no file for this band");
    auto righe = try_read_lines(paths.in_field_day(nome));
    if (!righe)
        throw VolpeError(errnum::kFileNotFound, "file not found: " + paths.in_field_day(nome).string());
    return std::move(*righe);
}

class Corsa {
public:
    Corsa(const ContestPaths& paths, const OpzioniMostra& o, StatoMappa& stato)
        : paths_(paths), o_(o), stato_(stato) {}

    RisultatoMostra esegui() {
        if (o_.pulisci_prima) {
            e_.comandi.emplace_back(Etichette{false});
            e_.comandi.emplace_back(Pulisci{});
        }
        // Called by the trap with the thrown exception. File-not-found (53) gives the no-log text.
        // Any other error gives the unexpected-error text with the step reached and kCodaMappe.
        const auto segnala = [&](const std::exception& ex) {
            e_.messaggio = error_number_of(ex) == errnum::kFileNotFound
                               ? std::string(kMsgNessunLog)
                               : errore_imprevisto(ex, passo_, kCodaMappe);
        };
        in_trap(segnala, [&] {
            passo_ = passo::kInizio;
            banda_ = banda_di(o_.frequenza);
            // Zeroing and writing the grid before any layer leaves it all zeros when no layer is
            // ticked or the first layer fails before its own write.
            azzera();
            scrivi_griglia();
            if (o_.tutti)
                strato_locatori();
            passo_ = passo::kTestPartecipanti;
            if (o_.partecipanti)
                strato_partecipanti();
            passo_ = passo::kPartecipanti;
            // Squares and the field frame exist only in the geometry of Maps 1 and 2; on Map 3
            // both ticks are ignored.
            if (o_.squares && geometria12(o_.mappa))
                strato_quadrati();
            passo_ = passo::kCampi;
            if (o_.field && geometria12(o_.mappa)) {
                for (auto& c : bande_campi())
                    e_.comandi.push_back(c);
                e_.comandi.emplace_back(Etichette{true});
            }
        });
        return std::move(e_);
    }

private:
    void azzera() {
        conta_.fill(0);
        indice_mappa_ = 0;
    }

    // Copies each field count to its row and writes their sum in the grid's last row. With counts
    // 3 and 5 and all others 0, the last row holds 8.
    void scrivi_griglia() {
        long totale = 0;
        for (std::size_t i = 0; i < conta_.size(); ++i) {
            e_.griglia[i] = conta_[i];
            totale += conta_[i];
        }
        e_.griglia[kRigheGriglia - 1] = totale;
    }

    // A text whose field has no grid row is still marked by piazza, but it is not counted.
    void conta(std::string_view testo) {
        if (auto riga = riga_campo(testo))
            ++conta_[*riga];
    }

    // Increments before comparing. A counter at 32766 goes to 32767 and passes; the next line
    // takes it to 32768 and throws the overflow error.
    void prossimo_indice() {
        if (++indice_mappa_ > kIndiceMappaMassimo)
            throw VolpeError(errnum::kOverflow, "indice_mappa out of range");
    }

    // Draws at the position the last conversion left in stato_, so it must follow
    // calcola_pos_mappa12, calcola_pos_mappa3 or centro_quadrato.
    void marca(Colour riempimento, int raggio, Colour contorno) {
        e_.comandi.emplace_back(
            Cerchio{double(stato_.pos_x), double(stato_.pos_y), raggio, riempimento, contorno});
    }

    // Converts the text with the map shown, marks it and counts its field.
    void piazza(std::string_view testo, Colour riempimento, Colour contorno) {
        if (geometria12(o_.mappa))
            stato_.calcola_pos_mappa12(testo);
        else
            stato_.calcola_pos_mappa3(testo);
        marca(riempimento, 2, contorno);
        conta(testo);
    }

    // A missing contest folder gives the layer up and the run goes on; any other error ends the run.
    void strato_locatori() {
        indice_mappa_ = 0;
        e_.titolo = std::string(kTitoloLocatori);
        passo_ = passo::kLocatori;
        std::vector<std::string> righe;
        try {
            righe = leggi(paths_, banda_.file_locatori);
        } catch (const VolpeError& ex) {
            // Only a missing folder is swallowed. A missing file or an unknown band goes on to
            // segnala and ends the run with the no-log message.
            if (ex.number() == errnum::kPathNotFound)
                return;
            throw;
        }
        for (const std::string& l : righe) {
            passo_ = passo::kLocatori;
            prossimo_indice();
            passo_ = geometria12(o_.mappa) ? passo::kLocatori12 : passo::kLocatori3;
            piazza(l, colori::kGiallo, colori::kRosso);
        }
        passo_ = passo::kLocatori3;
        scrivi_griglia();
    }

    void strato_partecipanti() {
        e_.lista_partecipanti.emplace();
        azzera();
        e_.titolo = std::string(kTitoloPartecipanti);
        passo_ = passo::kPartecipanti;
        // The stations are drawn only from a station list coherent with its copies, as the check read it.
        leggi(paths_, store_names::kPartecipantiIta);
        CoerenzaArchivi coerenza(paths_);
        if (const auto rifiuto = coerenza.rifiuto(ArchiviRichiesti::del_passo(Passo::Mappe))) {
            // A refusal leaves the grid as it was last written, and the run goes on to the later
            // layers.
            e_.messaggio = msg_archivi::rifiutato(*rifiuto, kMsgNonDisegnate);
            return;
        }
        const auto letto = coerenza.contenuto(paths_.in_field_day(store_names::kPartecipantiIta));
        // Content the check did not find or could not read gives no lines: nothing is marked and
        // the grid is written with zeros.
        const std::vector<std::string> righe =
            letto && letto->trovato && letto->byte ? split_lines(*letto->byte) : std::vector<std::string>();
        const std::string_view f = o_.frequenza;
        for (const std::string& riga_stazione : righe) {
            prossimo_indice();
            const Partecipante stazione(riga_stazione);
            const std::string categoria(stazione.categoria());
            // Decides which stations the list shows: on "144 Mhz" the categories 1A, 2A and 59, on
            // "144 MS" only MS, and on "144 LP" only LP.
            const bool elenca = (f == kBanda144 && categoria == "1A") ||
                                (f == kBanda144 && categoria == "2A") ||
                                (f == kBandaMS && categoria == "MS") ||
                                (f == kBandaLP && categoria == "LP") || (f == kBanda144 && categoria == "59");
            if (elenca) {
                const std::string_view call = stazione.colonna_call();
                e_.lista_partecipanti->push_back({trim(call), categoria, std::string(call) + categoria});
            }
            // Every station of the band is marked, whatever its category.
            if (!banda_.banda_scelta.empty() && stazione.banda() == banda_.banda_scelta)
                piazza(std::string(stazione.locatore()), colori::kRosso, colori::kBlu);
        }
        scrivi_griglia();
    }

    void strato_quadrati() {
        azzera();
        e_.titolo = std::string(kTitoloQuadrati);
        passo_ = passo::kQuadrati;
        std::vector<std::string> righe;
        try {
            righe = leggi(paths_, banda_.file_quadrati);
        } catch (const VolpeError& ex) {
            if (ex.number() == errnum::kPathNotFound)
                return;
            throw;
        }
        for (const std::string& q : righe) {
            prossimo_indice();
            // The square's centre replaces the converted position. Its larger circle (radius 9
            // against 2) sets squares apart from locators.
            stato_.centro_quadrato(q);
            marca(colori::kGiallo, 9, colori::kRosso);
            conta(q);
        }
        scrivi_griglia();
    }

    const ContestPaths& paths_;
    const OpzioniMostra& o_;
    StatoMappa& stato_;
    RisultatoMostra e_;
    Banda banda_;
    std::array<long, kCampiGriglia.size()> conta_{};
    long indice_mappa_ = 0;
    int passo_ = passo::kInizio;
};

} // namespace

RisultatoMostra esegui(const ContestPaths& paths, const OpzioniMostra& o, StatoMappa& stato) {
    return Corsa(paths, o, stato).esegui();
}

} // namespace volpe::mappe
