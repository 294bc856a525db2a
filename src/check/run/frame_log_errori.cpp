/*
 * Shows or hides the side-by-side logs frame and hides the classification whenever the frame
 * appears. Hiding the frame clears the partner named in Messaggio, if one was named, and chiudi
 * acts only while the frame shows.
 */
#include "check/run/frame_log_errori.h"

#include "check/run/console_controls.h"

#include <string>

namespace volpe {

using namespace ctl::check;

void FrameLogErrori::mostra(bool on) {
    if (on)
        screen_.visible(Frame_Classifica_gene_banda, false);
    screen_.visible(Frame_Log_errori_tempo, on);
    visibile_ = on;
    if (!on && corrispondente_nominato_) {
        screen_.text(Messaggio, "");
        corrispondente_nominato_ = false;
    }
}

void FrameLogErrori::nomina_corrispondente(std::string_view partner) {
    screen_.text(Messaggio, " corrispondente=" + std::string(partner));
    corrispondente_nominato_ = true;
}

void FrameLogErrori::chiudi() {
    if (visibile_)
        mostra(false);
}

} // namespace volpe
