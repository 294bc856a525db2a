// The person-like driver refuses what a person could not do - a hidden, disabled, covered or cut-off control,
// a menu item of a hidden menu - and does through real mouse and key events what a person can.
#include "support/person_driver.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

namespace volpe::test {

namespace {

// A window of named controls placed by hand, as the program's windows place theirs.
struct Banco {
    // Builds one window with every case the tests need, shows it and waits until it is exposed.
    // Only then does it swap the driver's failure handler for one that collects refusals, so a
    // test can count them and read their reasons. If the wait fails, QVERIFY returns from the
    // constructor first, and later refusals fail the test instead.
    Banco() {
        finestra.setObjectName("finestra");
        finestra.setCentralWidget(centro);
        centro->setObjectName("centro");
        auto* file = finestra.menuBar()->addMenu("&File");
        file->setObjectName("mnu_file");
        apri = file->addAction("Apri");
        apri->setObjectName("apri");
        auto* nascosto = finestra.menuBar()->addMenu("Nascosto");
        // The menu is hidden through its action on the bar, so "segreta" sits on a menu no person
        // can open.
        nascosto->menuAction()->setVisible(false);
        segreta = nascosto->addAction("Segreta");
        segreta->setObjectName("segreta");
        // Counts triggers, so a test can prove that a refused menu item ran nothing.
        QObject::connect(apri, &QAction::triggered, [this] { ++aperture; });

        pulsante("libero", centro, {10, 10, 80, 24});
        pulsante("spento", centro, {100, 10, 80, 24})->setEnabled(false);
        frame->setObjectName("frame");
        frame->setGeometry(10, 50, 200, 60);
        pulsante("nel_frame", frame, {10, 10, 80, 24});
        // The button spans x 180 to 260, so its centre at 220 lies beyond the frame's width of
        // 200.
        pulsante("oltre_il_frame", frame, {180, 10, 80, 24}); // its centre is past the frame's right edge
        auto* nascosto_frame = new QFrame(centro);
        nascosto_frame->setObjectName("frame_nascosto");
        nascosto_frame->setGeometry(10, 120, 200, 40);
        pulsante("nel_frame_nascosto", nascosto_frame, {10, 10, 80, 24});
        // The frame is hidden after its child is made, so the child is hidden by a parent and not
        // by itself; the refusal names 'frame_nascosto'.
        nascosto_frame->hide();
        pulsante("coperto", centro, {10, 170, 80, 24});
        // The label spans x 0 to 120 and y 160 to 210, which holds all of "coperto" (x 10 to 90, y
        // 170 to 194). It is made later, so it stacks above the button, and it fills its
        // background so it paints over it.
        auto* sopra = new QLabel("sopra", centro);
        sopra->setObjectName("sopra");
        sopra->setGeometry(0, 160, 120, 50);
        sopra->setAutoFillBackground(true);
        // At y 900 the button fits the 1000-high window but lies below a 768-high screen.
        pulsante("sotto_lo_schermo", centro, {10, 900, 80, 24});

        spunta->setObjectName("spunta");
        spunta->setGeometry(250, 10, 120, 24);
        testo->setObjectName("testo");
        testo->setGeometry(250, 50, 120, 24);
        lista->setObjectName("lista");
        lista->setGeometry(250, 90, 150, 60);
        // Thirty rows in a list 60 high: row 25 is not in view until the list scrolls.
        for (int i = 0; i < 30; ++i)
            lista->addItem(QStringLiteral("riga %1").arg(i));
        QObject::connect(lista, &QListWidget::itemClicked,
                         [this](QListWidgetItem* it) { cliccate << it->text(); });

        // The window is taller than the 768-high screen, so "centro" sticks out of view.
        finestra.resize(600, 1000);
        finestra.move(0, 0);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        driver.al_fallimento([this](const std::string& m) { rifiuti.push_back(m); });
    }
    // Each press appends the button's name to `premuti`. The lambda captures the pointer `nome`,
    // and every caller here passes a string literal.
    QPushButton* pulsante(const char* nome, QWidget* padre, QRect dove) {
        auto* p = new QPushButton(nome, padre);
        p->setObjectName(nome);
        p->setGeometry(dove);
        QObject::connect(p, &QPushButton::clicked, [this, nome] { premuti << nome; });
        return p;
    }

    // The controls are created as children of `centro` or of `frame`, and `centro` becomes the
    // window's central widget, so the window deletes them all. `driver` is declared last, so
    // `finestra` is already built when the driver takes its address.
    QMainWindow finestra;
    QWidget* centro = new QWidget;
    QFrame* frame = new QFrame(centro);
    QCheckBox* spunta = new QCheckBox("spunta", centro);
    QLineEdit* testo = new QLineEdit(centro);
    QListWidget* lista = new QListWidget(centro);
    QAction* apri = nullptr;
    QAction* segreta = nullptr;
    int aperture = 0;
    QStringList premuti;
    QStringList cliccate;
    // One message for each refused action.
    std::vector<std::string> rifiuti;
    PersonDriver driver{&finestra};
};

} // namespace

class PersonDriverTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnTheLaptopScreen();
    void pressesOnlyWhatAPersonReaches_data();
    void pressesOnlyWhatAPersonReaches();
    void menuItemsOfHiddenMenusCannotBeChosen();
    void typesTicksAndSelectsThroughEvents();
    void readsOnlyWhatShowsAndListsWhatIsCutOff();
};

// The "outside" cases for "sotto_lo_schermo" and "centro" depend on this screen size.
void PersonDriverTest::runsOnTheLaptopScreen() {
    Banco b;
    QCOMPARE(b.finestra.screen()->geometry(), QRect(0, 0, 1366, 768));
}

// Each row gives a control's name, whether a press goes through, and a fragment the refusal
// message must contain.
void PersonDriverTest::pressesOnlyWhatAPersonReaches_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("premuto");
    QTest::addColumn<QString>("perche");
    QTest::newRow("shown and enabled") << "libero" << true << "";
    QTest::newRow("inside a frame") << "nel_frame" << true << "";
    QTest::newRow("disabled") << "spento" << false << "disabled";
    QTest::newRow("in a hidden frame") << "nel_frame_nascosto" << false << "hidden (by 'frame_nascosto')";
    QTest::newRow("cut off by its frame") << "oltre_il_frame" << false << "outside";
    QTest::newRow("under another control") << "coperto" << false << "covered by 'sopra'";
    QTest::newRow("below the screen") << "sotto_lo_schermo" << false << "outside";
    QTest::newRow("no such control") << "nessuno" << false << "no such control";
}

// A press that goes through must fire the handler, agree with raggiungibile and report nothing. A
// refused press must fire nothing and report exactly once, with the expected reason.
void PersonDriverTest::pressesOnlyWhatAPersonReaches() {
    QFETCH(QString, nome);
    QFETCH(bool, premuto);
    QFETCH(QString, perche);
    Banco b;
    const std::string n = nome.toStdString();
    QCOMPARE(b.driver.premi(n), premuto);
    QCOMPARE(b.premuti.contains(nome), premuto);
    QCOMPARE(b.driver.raggiungibile(n), premuto);
    if (premuto) {
        QVERIFY(b.rifiuti.empty());
    } else {
        QCOMPARE(b.rifiuti.size(), std::size_t{1});
        QVERIFY2(QString::fromStdString(b.rifiuti[0]).contains(perche), b.rifiuti[0].c_str());
    }
}

// "apri" runs once. "segreta" is refused because its menu is hidden, and the disabled "apri" is
// refused without running, so `aperture` stays 1 and two refusals are recorded.
void PersonDriverTest::menuItemsOfHiddenMenusCannotBeChosen() {
    Banco b;
    QVERIFY(b.driver.menu("apri"));
    QCOMPARE(b.aperture, 1);
    QVERIFY(!b.driver.menu("segreta"));
    b.apri->setEnabled(false);
    QVERIFY(!b.driver.menu("apri"));
    QCOMPARE(b.aperture, 1);
    QCOMPARE(b.rifiuti.size(), std::size_t{2});
}

// Typing must replace "vecchio" entirely. Ticking an already ticked box must leave it ticked. Row
// 30 is past the last row (29) and is refused. A disabled text box keeps its old text.
void PersonDriverTest::typesTicksAndSelectsThroughEvents() {
    Banco b;
    b.testo->setText("vecchio");
    QVERIFY(b.driver.scrivi("testo", "IZ2ABC"));
    QCOMPARE(b.testo->text(), QStringLiteral("IZ2ABC"));
    QVERIFY(b.driver.spunta("spunta", true));
    QVERIFY(b.spunta->isChecked());
    QVERIFY(b.driver.spunta("spunta", true));
    QVERIFY(b.spunta->isChecked());
    QVERIFY(b.driver.seleziona("lista", 25)); // scrolled into view first
    QCOMPARE(b.cliccate, QStringList{QStringLiteral("riga 25")});
    QCOMPARE(b.driver.riga_scelta("lista"), 25);
    QVERIFY(b.driver.seleziona("lista", QStringLiteral("riga 3")));
    QCOMPARE(b.driver.riga_scelta("lista"), 3);
    QVERIFY(!b.driver.seleziona("lista", 30));
    b.testo->setEnabled(false);
    QVERIFY(!b.driver.scrivi("testo", "X"));
    QCOMPARE(b.testo->text(), QStringLiteral("IZ2ABC"));
}

// Reading the hidden button yields an empty string and one refusal. visibile never reports, so the
// count stays at 1.
void PersonDriverTest::readsOnlyWhatShowsAndListsWhatIsCutOff() {
    Banco b;
    QCOMPARE(b.driver.testo("libero"), QStringLiteral("libero"));
    QCOMPARE(b.driver.testo("nel_frame_nascosto"), QString());
    QCOMPARE(b.rifiuti.size(), std::size_t{1});
    QVERIFY(!b.driver.visibile("nel_frame_nascosto"));
    QVERIFY(b.driver.visibile("spento")); // a disabled control still shows
    const QStringList fuori = b.driver.fuori_vista();
    QVERIFY2(fuori.contains("oltre_il_frame"), qPrintable(fuori.join(',')));
    QVERIFY2(fuori.contains("sotto_lo_schermo"), qPrintable(fuori.join(',')));
    QVERIFY2(fuori.contains("centro"), qPrintable(fuori.join(','))); // the window is taller than the screen
    QVERIFY(!fuori.contains("libero"));
    QVERIFY(!fuori.contains("nel_frame_nascosto"));
}

} // namespace volpe::test

// Creates the Qt application and runs every private slot of the test class in order.
QTEST_MAIN(volpe::test::PersonDriverTest)
#include "person_driver_test.moc"
