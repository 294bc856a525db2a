// The map pictures: their sizes, land and sea where the locator conversion puts known places, Map 2's grid,
// and the notice of the data's source.
#include "map/report/map_pictures.h"
#include "map/stato_mappa.h"

#include <QFile>
#include <QtTest>

namespace volpe::report {

namespace {

using mappe::StatoMappa;

constexpr std::array kTutte = {MapPicture::Mappa1, MapPicture::Mappa2, MapPicture::Mappa3,
                               MapPicture::Iniziale};

const char* nome(MapPicture m) {
    switch (m) {
    case MapPicture::Mappa1:
        return "Map 1";
    case MapPicture::Mappa2:
        return "Map 2";
    case MapPicture::Mappa3:
        return "Map 3";
    case MapPicture::Iniziale:
        return "starting picture";
    }
    return "";
}

int distanza(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Land when the pixel is nearer the land colour than the sea colour.
bool terra(MapPicture m, QPoint p) {
    const QColor c = map_picture(m).pixelColor(p);
    return distanza(c, colore_terra(m)) < distanza(c, colore_mare(m));
}

QPoint posizione(MapPicture m, const char* locatore) {
    StatoMappa s;
    if (m == MapPicture::Mappa3)
        s.calcola_pos_mappa3(locatore);
    else
        s.calcola_pos_mappa12(locatore);
    return {s.pos_x, s.pos_y};
}

} // namespace

class MapPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void eachPictureHasItsSize() {
        for (MapPicture m : kTutte)
            QCOMPARE(map_picture(m).size(), m == MapPicture::Mappa3 ? QSize(820, 524) : QSize(820, 514));
    }

    void knownPlacesAreLandOrSeaWhereTheConversionPutsThem() {
        for (MapPicture m : kTutte) {
            QVERIFY2(terra(m, posizione(m, "JN61FV")), nome(m));  // Rome
            QVERIFY2(!terra(m, posizione(m, "JN50LL")), nome(m)); // the Tyrrhenian Sea
        }
        for (MapPicture m : {MapPicture::Mappa1, MapPicture::Mappa2}) {
            QVERIFY2(terra(m, posizione(m, "IO91WX")), nome(m));  // north of London
            QVERIFY2(!terra(m, posizione(m, "IN78AA")), nome(m)); // the Bay of Biscay
            QVERIFY2(terra(m, posizione(m, "KN34AA")), nome(m));  // Bucharest
        }
        QVERIFY(terra(MapPicture::Mappa3, posizione(MapPicture::Mappa3, "JN45AA")));  // the Po valley
        QVERIFY(!terra(MapPicture::Mappa3, posizione(MapPicture::Mappa3, "JM77AA"))); // the Ionian Sea
    }

    void theGeometryPutsTheFieldEdgesOnTheConversionsEdges() {
        // The edges between the fields I|J, J|K and P|O|N|M of the conversion lie at the degrees of the grid.
        QCOMPARE(map_point(MapPicture::Mappa1, 0, 50), QPointF(195, 209));
        QCOMPARE(map_point(MapPicture::Mappa1, 20, 40), QPointF(585, 399));
        QCOMPARE(map_point(MapPicture::Mappa1, 0, 60), QPointF(195, 19));
        QCOMPARE(map_point(MapPicture::Mappa3, 10, 50), QPointF(350, 35));
        QCOMPARE(map_point(MapPicture::Mappa3, 0, 39), QPointF(0, 418));
    }

    void map2DiffersFromMap1AlongItsGridLines() {
        const QImage& uno = map_picture(MapPicture::Mappa1);
        const QImage& due = map_picture(MapPicture::Mappa2);
        // Along the square line of longitude 2 (x 234) and the field edge of latitude 50 (y 209).
        int diversi_x = 0, diversi_y = 0;
        for (int y = 0; y < 514; ++y)
            diversi_x += uno.pixel(234, y) != due.pixel(234, y);
        for (int x = 0; x < 820; ++x)
            diversi_y += uno.pixel(x, 209) != due.pixel(x, 209);
        QVERIFY2(diversi_x > 450, qPrintable(QString::number(diversi_x)));
        QVERIFY2(diversi_y > 750, qPrintable(QString::number(diversi_y)));
        // Between the lines, away from the field names, the two maps are one picture.
        QCOMPARE(uno.pixel(215, 250), due.pixel(215, 250));
        QCOMPARE(uno.pixel(700, 480), due.pixel(700, 480));
    }

    void theStartingPictureIsMutedAndDiffersFromMap1() {
        QVERIFY(colore_terra(MapPicture::Iniziale).hsvSaturation() <
                colore_terra(MapPicture::Mappa1).hsvSaturation());
        QVERIFY(map_picture(MapPicture::Iniziale) != map_picture(MapPicture::Mappa1));
    }

    void theNoticeNamesTheSourceAndLicence() {
        QFile f(QStringLiteral(":/mappe/NOTICE.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString testo = QString::fromUtf8(f.readAll());
        QVERIFY(testo.contains(QLatin1String("Natural Earth")));
        QVERIFY(testo.contains(QLatin1String("public domain")));
        QVERIFY(testo.contains(QLatin1String("CC0")));
        QVERIFY(QFile::exists(QStringLiteral(":/mappe/terre_50m.txt")));
    }

    // The start-up check finds both files in the program, and its warning names each missing one.
    void theProgramHoldsItsMapDataAndTheWarningNamesWhatIsMissing() {
        QVERIFY(dati_mappe_mancanti().empty());
        const std::string avviso = avviso_dati_mappe({"terre_50m.txt", "NOTICE.txt"});
        QVERIFY(avviso.find("(terre_50m.txt, NOTICE.txt)") != std::string::npos);
        QVERIFY(avviso.find("mappe") != std::string::npos);
    }
};

} // namespace volpe::report

QTEST_MAIN(volpe::report::MapPicturesTest)
#include "map_pictures_test.moc"
