#include "map/ui/picture_box.h"

#include <QPainter>
#include <QPen>

namespace volpe {

namespace {

QColor colore(const Colour& c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    // The largest map (Map 3) is 820 x 524.
    setFixedSize(820, 524);
}

void PictureBox::mostra_mappa(const QImage& mappa) {
    mappa_ = mappa.convertToFormat(QImage::Format_RGB32);
    pulisci();
}

void PictureBox::pulisci() {
    immagine_ = mappa_;
    update();
}

void PictureBox::disegna(const mappe::Cerchio& c) {
    if (immagine_.isNull())
        return;
    QPainter p(&immagine_);
    // A circle of the map is drawn without smoothing: the outline is one pixel wide at the radius, the inside
    // filled solid.
    p.setPen(QPen(colore(c.contorno), 1));
    p.setBrush(colore(c.riempimento));
    p.drawEllipse(QPointF(c.x, c.y), c.raggio, c.raggio);
    update();
}

void PictureBox::disegna(const mappe::Linea& l) {
    if (immagine_.isNull())
        return;
    QPainter p(&immagine_);
    p.setPen(QPen(colore(l.colore), l.larghezza, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2));
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.drawImage(0, 0, immagine_);
}

} // namespace volpe
