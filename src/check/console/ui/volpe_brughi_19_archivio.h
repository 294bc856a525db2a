#pragma once
// The call-book archive window `Volpe_brughi_19_archivio`, caption "Archivio": in the frame `Frame_archivio`
// the decoded call book (`lista_archivio`) with its count (`tot_in_archivio`), the search button "cerca" with
// its results (`Lista_trovati`) and the button "X" that hides the window. The console fills it through its
// screen adapter and handles both buttons; the window only forwards the clicks. The close box does what "X"
// does; the window is hidden, never unloaded, so its lists keep their rows.

#include "app/ui/volpe_window.h"

#include <functional>

namespace volpe {

class Volpe_brughi_19_archivio : public VolpeWindow {
    Q_OBJECT
public:
    // `cerca` runs the console's search, `chiudi` its "X".
    Volpe_brughi_19_archivio(VolpeApplication& app, std::function<void()> cerca,
                             std::function<void()> chiudi);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Each showing lays the window whole inside the screen, its bottom row ("cerca") within reach.
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> cerca_;
    std::function<void()> chiudi_;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_archivio(VolpeApplication& app);

} // namespace volpe
