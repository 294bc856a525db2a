#pragma once
// `Frame_Log_errori_tempo`, the frame of the two logs side by side, shown or hidden through this alone. It
// shares its area with the classification, which it puts out of view when it shows; hidden, it takes with it
// the partner it named in `Messaggio` (`nomina_corrispondente`).

#include "common/screen.h"

#include <string_view>

namespace volpe {

class FrameLogErrori {
public:
    explicit FrameLogErrori(Screen& screen) : screen_(screen) {}

    bool visibile() const { return visibile_; }
    void mostra(bool on);
    // The partner of the error row whose logs the frame shows, named in `Messaggio` while the frame shows.
    void nomina_corrispondente(std::string_view partner);
    // The frame hidden, when it is shown.
    void chiudi();

private:
    Screen& screen_;
    bool visibile_ = false;
    bool corrispondente_nominato_ = false;
};

} // namespace volpe
