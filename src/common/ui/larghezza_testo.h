#pragma once
// The room a control needs to show a text whole, for windows whose layouts would otherwise give a control
// less than the longest caption or value it is given.

#include <QString>

class QWidget;

namespace volpe {

// The least width at which `w` shows `testo` whole, with its frame and margins: a push button, a check box or
// option button, a label or a text box; for any other control the width of the text alone.
int larghezza_per_testo(const QWidget* w, const QString& testo);

// Gives `w` the least width that shows `testo_piu_lungo`, the longest text it is given, so that no layout
// cuts it; returns `w`.
template <class Widget> Widget* largo_per(Widget* w, const QString& testo_piu_lungo) {
    w->setMinimumWidth(larghezza_per_testo(w, testo_piu_lungo));
    return w;
}

} // namespace volpe
