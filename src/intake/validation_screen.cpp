/*
 * Writes one log's validation result into the main window's boxes, and clears or recolours those
 * boxes between logs. `mostra_validazione` first turns the two warning boxes white, then shows the
 * running distance. Only for a Valida outcome does it overwrite `sommaqrb` with the total and fill
 * the score, duplicate and error boxes, turning them red on a mismatch. The failure flags are
 * applied after those changes, so they hide the filing mark whatever the outcome set.
 */
#include "validation_screen.h"

#include "common/text.h"
#include "contest/error_list_file.h"
#include "contest/main_window_controls.h"

namespace volpe {

using namespace ctl::frm_log;

namespace {

// The boxes of one log: its file and name, its header, its category and its score.
constexpr std::string_view kBoxLog[] = {
    kNomedelfile,    kUltimoCall,    kCodicecategoria, kDescrizione, kBanda,        kNomeContest,
    kDatainizio,     kDatafine,      kCallusato,       kLocusato,    kCodscambiato, kQthcontest,
    kQthcontest2,    kCategoria,     kFrequenza,       kClub,        kNomecognome,  kCallmio,
    kIndirizzo,      kCodicepostale, kNazione,         kCitta,       kTelefono,     kBBS,
    kAltriop,        kAltriop2,      kTrasmettitore,   kPotenza,     kRicevitore,   kAntenna,
    kAltezzadaterra, kAsl,           kQsovalidi,       kDoppi,       kMoltdiband,   kPuntiqrb,
    kDoppiRilevati,  kQsoerr,        kSquares,         kBonuswwl,    kMoltwwl,      kPuntibonus,
    kPbscambi,       kPuntiDXCC,     kNumscambi,       kBonuscambi,  kMoltscambi,   kPaesiDXCC,
    kBonusDXCC,      kMoltDXCC,      kCalldx,          kLocdx,       kQrbdx,        kQRB,
    kSommaqrb,       kDifferenza,    kPercentuale,     kFinale,      kTmpContest,   kSezALog,
    kNomeSez,        kCodSez};
// The boxes `sfondo_caselle_log` gives back the window colour, all of them also in the list above.
constexpr std::string_view kBoxSfondo[] = {kSommaqrb, kFinale, kQsovalidi, kClub, kNomeSez, kCodSez};

} // namespace

void mostra_validazione(const ValidazioneLog& v, const std::string& puntiqrb, int qso_non_validi_dichiarati,
                        Screen& screen) {
    // Both warning boxes start white for every log, so red left over from an earlier log does not
    // stay when this one has no mismatch.
    screen.background(kDoppiRilevati, colours::kWhite);
    screen.background(kQsoerr, colours::kWhite);
    if (v.nome_contest_log)
        screen.text(kNomeContest, *v.nome_contest_log);

    // The distance of the last QSO scored and the running sum as it stood then (a QSO the station marks as
    // duplicate is taken off the total only after the sum was shown; 0 when no QSO was scored).
    if (v.qrbkm)
        screen.text(kQrbkm, num_plain(*v.qrbkm));
    // Shown for every outcome, a stop included; for Valida it is replaced just below by
    // `totale_km`, which has the ";D" distances taken off.
    screen.text(kSommaqrb, num_plain(v.sommaqrb));

    if (v.esito == EsitoValidazione::Valida) {
        screen.text(kSommaqrb, num_plain(v.totale_km));
        screen.text(kDifferenza, v.punteggio.differenza);
        if (v.punteggio.label64)
            screen.caption(kLabel64, *v.punteggio.label64);
        screen.text(kPercentuale, v.punteggio.percentuale);
        screen.text(kQRBX1, puntiqrb);
        screen.text(kDoppiRilevati, num_plain(v.qso_doppi_rilevati));
        screen.text(kFinale, num_plain(v.totale_km_finale));
        screen.text(kQsoerr, num_plain(v.num_qso_error));
        // A list longer than its header: the duplicate search ran its second pass.
        if (v.lista_errori.size() > kRigheIntestazioneLista) {
            if (v.num_qso_error > 0)
                screen.background(kQsoerr, colours::kRed);
            // Red when the duplicates found differ from the QSOs the header declares not valid,
            // for example 2 found against 1 declared.
            if (v.qso_doppi_rilevati != qso_non_validi_dichiarati)
                screen.background(kDoppiRilevati, colours::kRed);
            if (v.doppio_non_dichiarato) {
                screen.visible(kPunteggDecurt, true);
                screen.background(kFinale, colours::kRed);
                screen.foreground(kFinale, colours::kWhite);
            }
        }
        // A valid log gets its filing mark and marking control, while the open, contest-name, info
        // and update commands are disabled.
        screen.visible(kMarcafile, true);
        screen.enabled(kMarcatura, true);
        for (const char* menu : {kApri, kMenuNomeContest, kInfo})
            screen.enabled(menu, false);
        screen.enabled(kAggiorna, false);
        screen.text(kTmpContest, v.tmp_contest);
    }
    // Set by the general failure block; it hides the filing mark and disables the log viewer
    // button.
    if (v.validazione_fallita) {
        screen.visible(kMarcafile, false);
        screen.enabled(kPulsanteVisualizzalog, false);
    }
    if (v.inserimento_fallito)
        screen.visible(kInserimentoFallito, true);
}

void svuota_caselle_log(Screen& screen) {
    for (auto box : kBoxLog)
        screen.text(box, "");
    screen.text(kQRBX1, "");
}

void sfondo_caselle_log(Screen& screen) {
    for (auto box : kBoxSfondo)
        screen.background(box, Colour::window_background());
}

} // namespace volpe
