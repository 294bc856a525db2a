/*
 * Draws the map pictures from country rings and coastlines loaded once from a compiled-in Qt
 * resource. dati parses the resource into rings in degrees. disegna projects each ring with
 * map_point into the picture's geometry, fills the land, strokes borders and coasts over it and,
 * on Map 2, draws the locator grid. map_picture keeps each picture after its first drawing. One
 * colour table per picture serves both the drawing and the sea and land accessors.
 */
#include "map/report/map_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

// The map data are compiled into the program (src/map/report/dati). Their initialiser is called by name: a
// static library does not otherwise keep the resource's object, and a program built without it does not link.
static void registra_dati_mappe() {
    // The static makes Q_INIT_RESOURCE run only once, however many callers reach here.
    static const bool registrati = [] {
        Q_INIT_RESOURCE(mappe_dati);
        return true;
    }();
    (void)registrati;
}

namespace volpe::report {

namespace {

constexpr QSize kDimensione12{820, 514};
constexpr QSize kDimensione3{820, 524};

struct Dati {
    std::map<int, std::vector<QPolygonF>> paesi; // lon/lat rings of each country (outer rings and holes)
    std::vector<QPolygonF> coste;                // lon/lat stretches of coastline
};

// Each field from da on is "lon,lat", so "12.5,41.9" gives (12.5, 41.9). A field without a comma,
// or with a number that does not parse, is skipped, so a ring can come out shorter than its line.
QPolygonF anello(const QStringList& campi, int da) {
    QPolygonF p;
    p.reserve(campi.size() - da);
    for (int i = da; i < campi.size(); ++i) {
        const int virgola = campi[i].indexOf(QLatin1Char(','));
        if (virgola < 0)
            continue;
        bool ok_lon = false, ok_lat = false;
        const double lon = campi[i].left(virgola).toDouble(&ok_lon);
        const double lat = campi[i].mid(virgola + 1).toDouble(&ok_lat);
        if (ok_lon && ok_lat)
            p << QPointF(lon, lat);
    }
    return p;
}

const Dati& dati() {
    static const Dati d = [] {
        Dati d;
        registra_dati_mappe();
        QFile f(QStringLiteral(":/mappe/terre_50m.txt"));
        // An unreadable resource leaves the data empty, and every picture then shows sea alone.
        if (!f.open(QIODevice::ReadOnly))
            return d;
        while (!f.atEnd()) {
            const QString riga = QString::fromLatin1(f.readLine()).trimmed();
            if (riga.isEmpty() || riga.startsWith(QLatin1Char('#')))
                continue;
            const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Rings need the type, the id and at least three points; coast lines need the type and
            // at least two points. Outer rings and holes of one id share a list, and the odd-even
            // fill later leaves the holes empty.
            if ((campi[0] == QLatin1String("P") || campi[0] == QLatin1String("H")) && campi.size() > 4)
                d.paesi[campi[1].toInt()].push_back(anello(campi, 2));
            else if (campi[0] == QLatin1String("C") && campi.size() > 2)
                d.coste.push_back(anello(campi, 1));
        }
        return d;
    }();
    return d;
}

struct Tavolozza {
    QColor mare, terra, costa, confine, campi, quadrati, nomi;
};

Tavolozza tavolozza(MapPicture m) {
    if (m == MapPicture::Iniziale)
        return {QColor(0xd8, 0xe2, 0xea), QColor(0xee, 0xeb, 0xe2), QColor(0x9a, 0xa8, 0xb4), {}, {}, {}, {}};
    return {QColor(0xa9, 0xcf, 0xee), QColor(0xf2, 0xea, 0xc9), QColor(0x2b, 0x5d, 0x8c),
            QColor(0xb0, 0x98, 0x6c), QColor(0x50, 0x50, 0x50), QColor(0x8c, 0x8c, 0x8c),
            QColor(0x40, 0x40, 0x40)};
}

QPolygonF proiettato(MapPicture m, const QPolygonF& gradi) {
    QPolygonF p;
    p.reserve(gradi.size());
    for (const QPointF& g : gradi)
        p << map_point(m, g.x(), g.y());
    return p;
}

// Map 2's locator grid: a line every square (2 degrees east, 1 north), a stronger one every field (20 by
// 10), and the name of each field in the middle of what the picture shows of it. The lines are one pixel
// wide on the pixel of their edge, so a mark beside an edge keeps the land or sea it lies on.
void linee_griglia(QPainter& p, int passo_lon, int passo_lat) {
    for (int lon = -20; lon <= 40; lon += passo_lon) {
        // Flooring and adding half a pixel puts each one-pixel line on the pixel of its edge: lon
        // 0 gives x 195.5. The ends reach past the picture, so every line crosses it whole.
        const double x = std::floor(map_point(MapPicture::Mappa2, lon, 0).x()) + 0.5;
        p.drawLine(QPointF(x, -1), QPointF(x, 520));
    }
    for (int lat = 30; lat <= 70; lat += passo_lat) {
        const double y = std::floor(map_point(MapPicture::Mappa2, 0, lat).y()) + 0.5;
        p.drawLine(QPointF(-1, y), QPointF(830, y));
    }
}

void griglia_locatori(QPainter& p, const Tavolozza& t, QSize dim) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // A pen of width 0 draws one pixel wide. Square lines go first and field lines over them, so
    // where both meet the field colour shows.
    p.setPen(QPen(t.quadrati, 0));
    linee_griglia(p, 2, 1);
    p.setPen(QPen(t.campi, 0));
    linee_griglia(p, 20, 10);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(t.nomi);
    const QRectF immagine(QPointF(0, 0), QSizeF(dim));
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r) {
            const double lon = -20 + 20 * c;
            const double lat = 30 + 10 * r;
            // The top-left corner comes from the north edge and the bottom-right from the south
            // edge. Field JN (lon 0 to 20, lat 40 to 50) spans x 195 to 585 and y 209 to 399.
            const QRectF campo = QRectF(map_point(MapPicture::Mappa2, lon, lat + 10),
                                        map_point(MapPicture::Mappa2, lon + 20, lat))
                                     .intersected(immagine);
            // A field of which the picture shows less than 40 by 30 pixels gets no name. IP (lon
            // -20 to 0, lat 60 to 70) keeps only y 0 to 19, so it is skipped.
            if (campo.width() < 40 || campo.height() < 30)
                continue;
            const QString nome = QString(QChar('I' + c)) + QChar('M' + r);
            p.drawText(campo, Qt::AlignCenter, nome);
        }
}

QImage disegna(MapPicture m) {
    const QSize dim = m == MapPicture::Mappa3 ? kDimensione3 : kDimensione12;
    const Tavolozza t = tavolozza(m);
    QImage img(dim, QImage::Format_RGB32);
    img.fill(t.mare);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const Dati& d = dati();
    // Land, country by country; then the borders, then the coasts over them.
    std::vector<QPainterPath> paesi;
    for (const auto& [id, anelli] : d.paesi) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const QPolygonF& a : anelli)
            path.addPolygon(proiettato(m, a));
        path.closeSubpath();
        paesi.push_back(path);
    }
    // Land is filled first, without an outline. Borders and coasts are stroked afterwards, so no
    // neighbouring fill covers them.
    p.setPen(Qt::NoPen);
    p.setBrush(t.terra);
    for (const QPainterPath& path : paesi)
        p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    if (m != MapPicture::Iniziale) {
        p.setPen(QPen(t.confine, 0.8));
        for (const QPainterPath& path : paesi)
            p.drawPath(path);
    }
    p.setPen(QPen(t.costa, m == MapPicture::Iniziale ? 0.8 : 1.0));
    for (const QPolygonF& c : d.coste)
        p.drawPolyline(proiettato(m, c));
    if (m == MapPicture::Mappa2)
        griglia_locatori(p, t, dim);
    return img;
}

} // namespace

QPointF map_point(MapPicture m, double lon, double lat) {
    // Map 3 uses two linear pieces: lat 45 gives y 210, lat 35 gives y 558, and lon 10 gives x
    // 350.
    if (m == MapPicture::Mappa3)
        return {35.0 * lon, lat >= 40 ? 385.0 - 35.0 * (lat - 40) : 733.0 - 35.0 * (lat - 30)};
    return {195.0 + 19.5 * lon, 19.0 + 19.0 * (60.0 - lat)};
}

const QImage& map_picture(MapPicture m) {
    static std::array<std::optional<QImage>, 4> fatte;
    // Indexed by the enumerator's value; the four slots match the four pictures.
    auto& img = fatte[static_cast<std::size_t>(m)];
    if (!img)
        img = disegna(m);
    return *img;
}

QColor colore_mare(MapPicture m) {
    return tavolozza(m).mare;
}

QColor colore_terra(MapPicture m) {
    return tavolozza(m).terra;
}

std::vector<std::string> dati_mappe_mancanti() {
    registra_dati_mappe();
    std::vector<std::string> mancanti;
    for (const char* nome : {"terre_50m.txt", "NOTICE.txt"}) {
        const QFileInfo f(QStringLiteral(":/mappe/") + QLatin1String(nome));
        if (!f.exists() || f.size() == 0)
            mancanti.emplace_back(nome);
    }
    return mancanti;
}

std::string avviso_dati_mappe(const std::vector<std::string>& mancanti) {
    std::string nomi;
    for (const std::string& n : mancanti)
        nomi += (nomi.empty() ? "" : ", ") + n;
    // A carriage return separates the two sentences.
    return " ATTENZIONE: il programma \xE8 stato costruito senza i dati delle mappe (" + nomi + ").\r" +
           " Le mappe della statistica non possono essere disegnate: ricostruire il programma.";
}

} // namespace volpe::report
