#pragma once
// `Picture1`, the drawing surface of the map panel: one QImage, the map picture shown with what was drawn on
// it. Showing a map copies its picture in; clearing copies the map back over the drawing. The draw commands
// of the map engine are replayed on the image as they come.

#include "map/map_commands.h"

#include <QImage>
#include <QWidget>

namespace volpe {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The map shown: its picture becomes the background and the drawing starts empty.
    void mostra_mappa(const QImage& mappa);
    // Clears the drawing: the map picture stays.
    void pulisci();
    // Draws one circle or line (clearing and labels are the panel's).
    void disegna(const mappe::Cerchio& c);
    void disegna(const mappe::Linea& l);

    const QImage& immagine() const { return immagine_; }
    const QImage& mappa() const { return mappa_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage mappa_;
    QImage immagine_;
};

} // namespace volpe
