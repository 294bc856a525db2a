// The map panel of the statistics window, offscreen: after a statistics run "&Mappa" shows the starting
// picture; the map options, "Mostra", "Show", "Field", "reset" and their menu twins; a click in
// `Lista_partecipanti`; the pixels of the marks, lines and borders on `Picture1`; the field labels; and back
// with "Testo".
#include "app/ui/window_bench.h"
#include "common/text.h"
#include "contest/store_formats.h"
#include "map/map_controls.h"
#include "map/report/map_pictures.h"
#include "map/ui/picture_box.h"
#include "stats/stats_controls.h"
#include "support/person_driver.h"
#include "support/station_row.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

namespace volpe {

namespace m = ctl::mappe;
namespace s = ctl::statistica;
using report::MapPicture;
using test::WindowBench;
using F = VolpeApplication::Finestra;

namespace {

const QRgb kRosso = qRgb(255, 0, 0);
const QRgb kGiallo = qRgb(255, 255, 0);
const QRgb kBlu = qRgb(0, 0, 255);

// The library line of `qso` of `titolare` (category library) and the contest library's line, as filing
// writes them.
std::string lib_line(std::string_view titolare, const QsoLibreria& qso) {
    return *tracciato_lib_banda(fit(titolare, 12), qso);
}
std::string tot_line(std::string_view titolare, const QsoLibreria& qso, std::string_view cat) {
    return *tracciato_libreria_totale(fit(titolare, 12), cat, qso);
}

// Positions on Map 1 of the locators below.
const QPoint kJN45AA(352, 303);
const QPoint kJN61AA(430, 379);
const QPoint kJN58AA(391, 246);

struct Banco {
    Banco() {
        if (!b.app.avvia())
            QTest::qFail("start-up ended", __FILE__, __LINE__);
        const ContestPaths& p = b.stato.paths;
        const QsoLibreria i2xyz{"I2XYZ", "JN61AA", 120, "MI"};
        const QsoLibreria dl1ab{"DL1AB", "JN58AA", 640, "  "};
        const QsoLibreria i1abc{"I1ABC", "JN45AA", 120, "VA"};
        test::write_crlf(store_paths(p, "1A").lib_banda,
                         {lib_line("I1ABC", i2xyz), lib_line("I1ABC", dl1ab)});
        test::write_crlf(
            p.in_field_day(names::kClassifica1A),
            {"Call  Loc  Pwr  Qso  Aslm ", test::RigaStazione("I1ABC").locatore("JN45AA").qso("2").testo()});
        // Out of the list's order: the list sorts its rows, and a click must draw the station of the row.
        test::write_crlf(p.in_field_day(store_names::kPartecipantiIta),
                         {tracciato_partecipante("I2XYZ", "JN61AA", "2A", "144M", "MI"),
                          tracciato_partecipante("I1ABC", "JN45AA", "1A", "144M", "VA")});
        test::write_crlf(
            p.in_field_day(store_names::kLibreriaTotale),
            {tot_line("I1ABC", i2xyz, "1A"), tot_line("I1ABC", dl1ab, "1A"), tot_line("I2XYZ", i1abc, "2A")});
        QVERIFY(b.persona().menu("statistiche"));
        premi(s::kCalcola_qso);
        premi(s::kMappa);
    }
    QWidget* w() { return b.app.frm_statistica(); }
    template <class W = QWidget> W* ctl(const char* nome) {
        auto* c = w()->findChild<W*>(QString::fromLatin1(nome));
        if (!c)
            QTest::qFail(nome, __FILE__, __LINE__);
        return c;
    }
    // A person at the statistics window.
    test::PersonDriver qui() { return WindowBench::persona(w()); }
    void premi(const char* nome) { QVERIFY(qui().premi(nome)); }
    void spunta(const char* nome, bool on = true) { QVERIFY(qui().spunta(nome, on)); }
    // An option button chosen as a person chooses it: a click on its indicator, which hits the button
    // whatever its width.
    void scegli(const char* opzione) { QVERIFY(qui().premi(opzione)); }
    void voce(const char* nome) { QVERIFY(qui().menu(nome)); }
    void stazione(int riga) { QVERIFY(qui().seleziona(m::kLista_partecipanti, riga)); }
    const QImage& immagine() { return ctl<PictureBox>(m::kPicture1)->immagine(); }
    QRgb pixel(QPoint p) { return immagine().pixel(p) | 0xff000000; }
    bool etichette_visibili() {
        bool tutte = true, nessuna = true;
        for (const auto& e : m::kEtichette) {
            const bool v = ctl<QLabel>(e.nome)->isVisibleTo(ctl<QWidget>(m::kPicture1));
            tutte = tutte && v;
            nessuna = nessuna && !v;
        }
        if (!tutte && !nessuna)
            QTest::qFail("some labels shown, some hidden", __FILE__, __LINE__);
        return tutte;
    }
    // Pixels of `colore` in the square of side 2r+1 around `p`.
    int intorno(QPoint p, QRgb colore, int r = 1) {
        int n = 0;
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy)
                n += pixel(p + QPoint(dx, dy)) == colore;
        return n;
    }
    int pixel_di(QRgb colore) {
        int n = 0;
        const QImage& img = immagine();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) | 0xff000000) == colore;
        return n;
    }
    QString griglia(int riga) {
        auto* item = ctl<QTableWidget>(m::kGrid_field)->item(riga, 1);
        return item ? item->text() : QString();
    }
    QListWidget* lista() { return ctl<QListWidget>(m::kLista_partecipanti); }

    WindowBench b;
};

} // namespace

class MapPanelTest : public QObject {
    Q_OBJECT
private slots:
    void theMapButtonShowsTheStartingPictureAndTheOptionsShowTheMaps() {
        Banco t;
        QVERIFY(t.ctl(s::kFrame_grafica)->isVisible());
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Iniziale));
        QVERIFY(t.ctl<QRadioButton>(m::kOption1)->isChecked());
        QVERIFY(!t.etichette_visibili());
        t.scegli(m::kOption2);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Mappa2));
        t.scegli(m::kOption6);
        QCOMPARE(t.immagine().size(), QSize(820, 524));
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Mappa3));
        t.scegli(m::kOption1);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Mappa1));
    }

    void mostraDrawsTheLocatorMarksAndCountsThem() {
        Banco t;
        t.scegli(m::kOption2);
        t.scegli(m::kOption1);
        t.spunta(m::kCheck_tutti);
        t.premi(m::kEsegui);
        // Yellow fill, red outline at the two locators the run wrote.
        for (QPoint p : {kJN61AA, kJN58AA}) {
            QCOMPARE(t.pixel(p), kGiallo);
            QCOMPARE(t.pixel(p + QPoint(2, 0)), kRosso);
            QCOMPARE(t.pixel(p + QPoint(0, -2)), kRosso);
        }
        QCOMPARE(t.ctl<QLabel>(m::kTitolo)->text(), QStringLiteral("Locator on air"));
        QCOMPARE(t.griglia(7), QStringLiteral("2")); // JN
        QCOMPARE(t.griglia(12), QStringLiteral("2"));
        QCOMPARE(t.griglia(0), QStringLiteral("0"));
        // The menu item "Esegui" draws again over the marks.
        t.voce(s::kEsegui2);
        QCOMPARE(t.pixel(kJN61AA), kGiallo);
    }

    void theStationLayerMarksAndListsAndAClickDrawsTheStationsLines() {
        Banco t;
        t.scegli(m::kOption2);
        t.scegli(m::kOption1);
        t.spunta(m::kCheck_part);
        t.premi(m::kEsegui);
        // Red fill, blue outline at a station.
        QCOMPARE(t.pixel(kJN45AA), kRosso);
        QCOMPARE(t.pixel(kJN45AA + QPoint(2, 0)), kBlu);
        QCOMPARE(t.ctl<QLabel>(m::kTitolo)->text(), QStringLiteral("Partecip. in"));
        QCOMPARE(t.lista()->count(), 2);
        QCOMPARE(t.lista()->item(0)->text(), QStringLiteral("I1ABC       1A"));
        QCOMPARE(t.griglia(12), QStringLiteral("2"));
        // A click on I1ABC: the map is cleared, its marks are yellow, a blue line reaches each partner.
        t.stazione(0);
        QCOMPARE(t.pixel(kJN45AA), kGiallo);
        QCOMPARE(t.pixel(kJN45AA + QPoint(3, 0)), kRosso);  // the final mark, radius 3
        QCOMPARE(t.pixel(kJN61AA + QPoint(0, -2)), kRosso); // the partner's mark, under the line's end
        QCOMPARE(t.pixel(kJN61AA + QPoint(1, -1)), kGiallo);
        QVERIFY(t.intorno((kJN45AA + kJN61AA) / 2, kBlu) > 0);
        QVERIFY(t.intorno((kJN45AA + kJN58AA) / 2, kBlu) > 0);
        // Only points: no line.
        t.spunta(m::kCheck_line);
        t.stazione(0);
        QCOMPARE(t.pixel(kJN61AA), kGiallo);
        QCOMPARE(t.intorno((kJN45AA + kJN61AA) / 2, kBlu), 0);
        QCOMPARE(t.intorno((kJN45AA + kJN58AA) / 2, kBlu), 0);
    }

    void noResetMapKeepsTheEarlierMarks() {
        Banco t;
        t.scegli(m::kOption2);
        t.spunta(m::kCheck_part);
        t.premi(m::kEsegui);
        t.stazione(1); // I2XYZ: its own mark on JN61AA and its partner JN45AA
        QCOMPARE(t.pixel(kJN61AA + QPoint(3, 0)), kRosso);
        t.spunta(m::kCheck1);
        t.stazione(0); // I1ABC drawn over it
        QCOMPARE(t.pixel(kJN61AA + QPoint(3, 0)), kRosso);
        QCOMPARE(t.pixel(kJN45AA + QPoint(3, 0)), kRosso);
        t.spunta(m::kCheck1, false);
        t.stazione(1);
        // Cleared first: I1ABC's final mark (radius 3) is gone, only I2XYZ's partner mark (radius 2) is
        // there.
        QVERIFY(t.pixel(kJN45AA + QPoint(3, 0)) != kRosso);
        QCOMPARE(t.pixel(kJN45AA + QPoint(2, 0)), kRosso);
    }

    void theFieldButtonDrawsRedBandsAndShowsTheLabels() {
        Banco t;
        t.scegli(m::kOption2);
        t.scegli(m::kOption1);
        t.premi(m::kLinee);
        for (int x : {193, 194, 195, 583, 584, 585})
            QCOMPARE(t.pixel(QPoint(x, 300)), kRosso);
        for (int y : {18, 19, 20, 208, 209, 210, 398, 399, 400})
            QCOMPARE(t.pixel(QPoint(100, y)), kRosso);
        QVERIFY(t.pixel(QPoint(192, 300)) != kRosso && t.pixel(QPoint(196, 300)) != kRosso);
        QVERIFY(t.pixel(QPoint(100, 17)) != kRosso && t.pixel(QPoint(100, 21)) != kRosso);
        QVERIFY(t.etichette_visibili());
        QCOMPARE(t.ctl<QLabel>(m::kLabel_KO)->pos(), QPoint(752, 32));
        // Map 2 keeps the labels, Map 3 hides them, and there "Field" (here its menu twin) draws nothing.
        t.scegli(m::kOption2);
        QVERIFY(t.etichette_visibili());
        t.scegli(m::kOption6);
        QVERIFY(!t.etichette_visibili());
        t.voce(s::kLinee2);
        QVERIFY(!t.etichette_visibili());
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Mappa3));
    }

    void oneStationsFieldBordersAreTwoPixelsWide() {
        Banco t;
        t.scegli(m::kOption2);
        t.scegli(m::kOption1);
        t.spunta(m::kCheck_part);
        t.spunta(m::kCheck_Field);
        t.premi(m::kEsegui); // the layers' frame: bands 3 wide
        t.stazione(0);
        int rossi = 0;
        for (int x = 188; x <= 202; ++x)
            rossi += t.pixel(QPoint(x, 450)) == kRosso;
        QCOMPARE(rossi, 2);
        QCOMPARE(t.pixel(QPoint(195, 450)), kRosso);
        rossi = 0;
        for (int y = 200; y <= 218; ++y)
            rossi += t.pixel(QPoint(700, y)) == kRosso;
        QCOMPARE(rossi, 2);
        QVERIFY(t.etichette_visibili());
    }

    void showClearsFirstAndResetBringsTheStartingPicture() {
        Banco t;
        t.scegli(m::kOption2);
        t.spunta(m::kCheck_tutti);
        t.premi(m::kEsegui);
        t.premi(m::kLinee);
        QVERIFY(t.etichette_visibili());
        t.spunta(m::kCheck_tutti, false);
        t.premi(m::kIllustra);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Mappa2));
        QVERIFY(!t.etichette_visibili());
        QCOMPARE(t.griglia(12), QStringLiteral("0"));

        t.premi(m::kLinee);
        t.premi(m::kResetta);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Iniziale));
        QVERIFY(t.ctl<QRadioButton>(m::kOption1)->isChecked());
        QVERIFY(!t.etichette_visibili());
        // The menu item "Reset" does the same from Map 3.
        t.scegli(m::kOption6);
        t.voce(s::kReset);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Iniziale));
        QVERIFY(t.ctl<QRadioButton>(m::kOption1)->isChecked());
    }

    void theMenuGraficaKeepsTheDrawingTheMapButtonClearsIt() {
        Banco t;
        t.scegli(m::kOption2);
        t.premi(m::kLinee);
        t.premi(s::kTesto);
        t.voce(s::kModalita_grafica);
        QCOMPARE(t.pixel(QPoint(194, 300)), kRosso);
        t.premi(s::kTesto);
        t.premi(s::kMappa);
        QVERIFY(t.immagine() == report::map_picture(MapPicture::Iniziale));
    }

    void aMissingFileGivesItsMessageAndTheTextButtonGoesBack() {
        Banco t;
        std::filesystem::remove(t.b.stato.paths.in_field_day(store_names::kPartecipantiIta));
        t.spunta(m::kCheck_part);
        t.b.dialogs.expect_message(" Nessun log su questa frequenza ");
        t.premi(m::kEsegui);
        t.b.dialogs.verify();
        QVERIFY(t.qui().scrivi(m::kFrequenza, QStringLiteral("432 Mhz")));
        t.spunta(m::kCheck_part, false);
        t.spunta(m::kCheck_tutti);
        t.b.dialogs.expect_message(" Nessun log su questa frequenza ");
        t.premi(m::kEsegui);
        t.b.dialogs.verify();
        t.premi(s::kTesto);
        QVERIFY(t.ctl(s::kFrame_testo)->isVisible());
        QVERIFY(!t.ctl(s::kFrame_grafica)->isVisible());
    }
};

} // namespace volpe

QTEST_MAIN(volpe::MapPanelTest)
#include "map_panel_test.moc"
