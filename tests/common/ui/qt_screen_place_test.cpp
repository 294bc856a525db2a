// A control in an area of places: the area is just large enough for every place it can be given, and each
// place the screen gives it shows at that spot and size within the area (15 window units to a pixel), so a
// move the engine makes shows as that move while the area keeps its own spot in the window's layout.

#include "common/ui/qt_screen.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace volpe {

class QtScreenPlaceTest : public QObject {
    Q_OBJECT
private slots:
    void eachPlaceShowsWithinTheArea_data();
    void eachPlaceShowsWithinTheArea();
};

namespace {

// At opening: Left 1500, Top 3000, Width 3000, Height 300.
constexpr ControlPlacement kDisegno{.left = 1500, .top = 3000, .width = 3000, .height = 300};
// The places given: grown upwards, moved to the right and narrowed.
constexpr ControlPlacement kAlto{.top = 2700, .height = 600};
constexpr ControlPlacement kDestra{.left = 1800, .width = 2700};

} // namespace

void QtScreenPlaceTest::eachPlaceShowsWithinTheArea_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("atteso");
    // The area spans Left 1500 to 4500 and Top 2700 to 3300: 200 x 40 pixels.
    QTest::newRow("back at its opening place") << 1500 << 3000 << 3000 << 300 << QRect(0, 20, 200, 20);
    QTest::newRow("grown upwards") << -1 << 2700 << -1 << 600 << QRect(0, 0, 200, 40);
    QTest::newRow("moved right and narrowed, still grown")
        << 1800 << -1 << 2700 << -1 << QRect(20, 0, 180, 40);
}

void QtScreenPlaceTest::eachPlaceShowsWithinTheArea() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, atteso);
    QWidget finestra;
    finestra.setObjectName(QStringLiteral("finestra"));
    auto* layout = new QVBoxLayout(&finestra);
    auto* striscia = new QWidget;
    striscia->setObjectName(QStringLiteral("striscia"));
    QWidget* area = area_dei_posti(striscia, kDisegno, {kAlto, kDestra});
    layout->addWidget(area);
    QCOMPARE(area->size(), QSize(200, 40));
    QCOMPARE(striscia->geometry(), QRect(0, 20, 200, 20));

    QtScreen screen(&finestra);
    screen.place("striscia", kAlto);
    screen.place("striscia", ControlPlacement{.left = left, .top = top, .width = width, .height = height});
    QCOMPARE(striscia->parentWidget(), area);
    QCOMPARE(striscia->geometry(), atteso);
    QVERIFY(area->rect().contains(striscia->geometry()));
}

} // namespace volpe

QTEST_MAIN(volpe::QtScreenPlaceTest)
#include "qt_screen_place_test.moc"
