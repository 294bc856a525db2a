#include "validation_screen.h"

#include "common/text.h"

namespace volpe {

namespace {

// The six header lines of the error list; more lines mean that the duplicate search ran its second pass.
constexpr std::size_t kRigheIntestazioneLista = 6;

} // namespace

void mostra_validazione(const ValidazioneLog& v, const std::string& puntiqrb, int qso_non_validi_dichiarati,
                        Screen& screen) {
    screen.background("doppi_rilevati", colours::kWhite);
    screen.background("qsoerr", colours::kWhite);
    if (v.nome_contest_log)
        screen.text("NomeContest", *v.nome_contest_log);

    // The distance of the last QSO scored and the running sum as it stood then (a QSO the station marks as
    // duplicate is taken off the total only after the sum was shown; 0 when no QSO was scored).
    if (v.qrbkm)
        screen.text("qrbkm", num_plain(*v.qrbkm));
    screen.text("sommaqrb", num_plain(v.sommaqrb));

    if (v.esito == EsitoValidazione::Valida) {
        screen.text("sommaqrb", num_plain(v.totale_km));
        screen.text("differenza", v.punteggio.differenza);
        if (v.punteggio.label64)
            screen.caption("Label64", *v.punteggio.label64);
        screen.text("percentuale", v.punteggio.percentuale);
        screen.text("QRB_X1", puntiqrb);
        screen.text("doppi_rilevati", num_plain(v.qso_doppi_rilevati));
        screen.text("finale", num_plain(v.totale_km_finale));
        screen.text("qsoerr", num_plain(v.num_qso_error));
        if (v.lista_errori.size() > kRigheIntestazioneLista) {
            if (v.num_qso_error > 0)
                screen.background("qsoerr", colours::kRed);
            if (v.qso_doppi_rilevati != qso_non_validi_dichiarati)
                screen.background("doppi_rilevati", colours::kRed);
            if (v.doppio_non_dichiarato) {
                screen.visible("puntegg_decurt", true);
                screen.background("finale", colours::kRed);
                screen.foreground("finale", colours::kWhite);
            }
        }
        screen.visible("Marcafile", true);
        screen.enabled("Marcatura", true);
        for (const char* menu : {"apri", "nome_contest", "Info"})
            screen.enabled(menu, false);
        screen.enabled("Aggiorna", false);
        screen.text("tmp_contest", v.tmp_contest);
    }
    if (v.validazione_fallita) {
        screen.visible("Marcafile", false);
        screen.enabled("pulsante_Visualizzalog", false);
    }
    if (v.inserimento_fallito)
        screen.visible("inserimento_fallito", true);
}

} // namespace volpe
