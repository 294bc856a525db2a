#include "check/console/ui/message_strip.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace volpe {

namespace {

// The smallest size a caption is drawn in, and the room the button's frame takes on each side.
constexpr qreal kPuntiMinimi = 6.0;
constexpr int kBordo = 4;

} // namespace

StrisciaMessaggio::StrisciaMessaggio(QWidget* parent) : QPushButton(parent) {}

QFont StrisciaMessaggio::carattere_del_testo() const {
    QFont f = font();
    const int spazio = width() - 2 * kBordo;
    while (f.pointSizeF() - 0.5 >= kPuntiMinimi && QFontMetrics(f).horizontalAdvance(text()) > spazio)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

void StrisciaMessaggio::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const QFont f = carattere_del_testo();
    p.setFont(f);
    o.fontMetrics = QFontMetrics(f);
    p.drawControl(QStyle::CE_PushButton, o);
}

} // namespace volpe
