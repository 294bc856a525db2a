#include "check/console/ui/picture_semaf.h"

#include <QPainter>

namespace volpe {

PictureSemaf::PictureSemaf(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
}

void PictureSemaf::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // The colour the console gave the picture (green once the exchange checks are done), red until then.
    const QColor colore = property("volpe_sfondo").value<QColor>();
    p.setBrush(colore.isValid() ? colore : QColor(255, 0, 0));
    p.drawEllipse(rect().adjusted(3, 3, -3, -3));
}

} // namespace volpe
