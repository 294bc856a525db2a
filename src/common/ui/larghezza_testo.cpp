#include "common/ui/larghezza_testo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace volpe {

namespace {

// The widest line of `testo` in the control's font, a mnemonic "&" not counted.
int larghezza_righe(const QWidget* w, const QString& testo) {
    const QFontMetrics fm = w->fontMetrics();
    int larghezza = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        larghezza = std::max(larghezza, fm.size(Qt::TextShowMnemonic, riga).width());
    return larghezza;
}

} // namespace

int larghezza_per_testo(const QWidget* w, const QString& testo) {
    const int testo_largo = larghezza_righe(w, testo);
    const QStyle* stile = w->style();
    // A little air beside the text, so that it does not touch the control's border.
    const int aria = w->fontMetrics().averageCharWidth();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
        // The style's inset of a button's contents, measured on a button of known width.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = QRect(0, 0, 1000, 30);
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const int inset = 1000 - stile->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
        return testo_largo + inset + aria;
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const bool spunta = qobject_cast<const QCheckBox*>(w) != nullptr;
        const int indicatore = stile->pixelMetric(
            spunta ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
        const int spazio = stile->pixelMetric(
            spunta ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        return indicatore + spazio + testo_largo + aria;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const int cornice = e->hasFrame() ? stile->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
        const QMargins m = e->textMargins();
        const QMargins c = e->contentsMargins();
        // The line edit keeps two pixels free on each side of its text, and room for the cursor.
        return testo_largo + 2 * cornice + 4 + m.left() + m.right() + c.left() + c.right() + aria;
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        const QMargins c = l->contentsMargins();
        return testo_largo + 2 * l->margin() + 2 * l->frameWidth() + c.left() + c.right() + aria;
    }
    return testo_largo;
}

} // namespace volpe
