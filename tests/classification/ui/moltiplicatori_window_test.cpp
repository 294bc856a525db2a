// The multipliers window: the step-6 item opens it, a classification is loaded through the open dialog, the
// Down key walks the stations and scores each one, the save sorts, and the exit asks when something changed.
#include "app/ui/window_bench.h"
#include "classification/moltiplicatori.h"
#include "classification/multipliers_controls.h"
#include "classification/score_lines.h"
#include "classification/ui/volpe_brughi_06_moltiplicatori.h"
#include "common/line_file.h"
#include "common/text.h"
#include "contest/classification_file.h"
#include "contest/contest_settings.h"
#include "contest/store_formats.h"
#include "support/person_driver.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include <filesystem>

namespace volpe {

namespace c = ctl::moltiplicatori;
namespace fs = std::filesystem;
using test::WindowBench;
using F = VolpeApplication::Finestra;
constexpr const char* c_menu_passo_6 = "Punteggio_Moltiplicatori";

class MoltiplicatoriWindowTest : public QObject {
    Q_OBJECT

    // Two stations of 1A: IZ1ABC 500 km with MI and RM (total 1000), IZ2DEF 2000 km with MI (total 2000).
    static void contest(const ContestPaths& p) {
        fs::create_directories(p.categoria("1A"));
        test::write_crlf(
            p.in_field_day(names::kClassifica1A),
            {std::string(intestazione_cla), test::riga_cla("IZ1ABC", 500), test::riga_cla("IZ2DEF", 2000)});
        test::write_crlf(store_paths(p, "1A").somma_qso, {test::linea_pool("IZ1ABC", "IK2AAA", "MI", "100"),
                                                          test::linea_pool("IZ2DEF", "IK2AAA", "MI", "100"),
                                                          test::linea_pool("IZ1ABC", "IK0AAA", "RM", "100")});
        test::write_crlf(p.categoria("1A") / "IZ1ABC Lista errori.err", test::intestazione_lista("IZ1ABC"));
        test::write_crlf(p.categoria("1A") / "IZ2DEF Lista errori.err", test::intestazione_lista("IZ2DEF"));
    }

    // One station of 1A, IZ1ABC 500 km, with a QSO with the jolly station IQ3JOL (300 km) and one with IZ0FRA
    // in the bonus province FR (250 km).
    static void contest_con_bonus(const ContestPaths& p) {
        fs::create_directories(p.categoria("1A"));
        test::write_crlf(p.in_field_day(names::kClassifica1A),
                         {std::string(intestazione_cla), test::riga_cla("IZ1ABC", 500)});
        test::write_crlf(store_paths(p, "1A").somma_qso, {test::linea_pool("IZ1ABC", "IQ3JOL", "VR", "300"),
                                                          test::linea_pool("IZ1ABC", "IZ0FRA", "FR", "250")});
        test::write_crlf(p.categoria("1A") / "IZ1ABC Lista errori.err", test::intestazione_lista("IZ1ABC"));
    }

    struct Aperta {
        WindowBench b;
        QWidget* w = nullptr;
        template <class W = QWidget> W* ctl(const char* nome) {
            return w->findChild<W*>(QString::fromLatin1(nome));
        }
        QString testo(const char* nome) { return ctl<QLineEdit>(nome)->text(); }
        fs::path cla() { return b.stato.paths.in_field_day(names::kClassifica1A); }
        // Opens the window from the step-6 item and loads 1A.
        bool apri() {
            if (!b.app.avvia())
                return false;
            contest(b.stato.paths);
            if (!b.persona().menu("Punteggio_Moltiplicatori"))
                return false;
            w = b.app.esistente(F::Moltiplicatori);
            if (!w)
                return false;
            b.dialogs.expect_open_file(cla().string(), b.stato.paths.field_day().string());
            return qui().premi(c::kCarica_class);
        }
        // A person at the window.
        test::PersonDriver qui() { return WindowBench::persona(w); }
        // The first station clicked, then the Down key.
        void cammina() {
            QVERIFY(qui().seleziona(c::kListacall, 1));
            QVERIFY(qui().tasto(c::kListacall, Qt::Key_Down));
        }
    };

private slots:
    void loadWalkAndSave() {
        Aperta a;
        QVERIFY(a.apri());
        QVERIFY(a.w->isVisible());
        QCOMPARE(a.w->windowTitle().endsWith(QStringLiteral("categoria : 1A")), true);
        QCOMPARE(a.testo(c::kText1), QStringLiteral("2"));
        auto* lista = a.ctl<QListWidget>(c::kListacall);
        QCOMPARE(lista->count(), 3);

        a.cammina();
        QCOMPARE(lista->currentRow(), 2);
        QCOMPARE(a.testo(c::kNome_call), QStringLiteral("IZ2DEF"));
        QCOMPARE(a.testo(c::kExtra_totale), QStringLiteral("2.000"));
        QCOMPARE(a.testo(c::kTOT_MOLT), QStringLiteral("1"));
        QCOMPARE(lista->item(1)->text().right(12), QStringLiteral("2       1000"));
        QCOMPARE(lista->item(2)->text().right(12), QStringLiteral("1       2000"));
        QCOMPARE(QString::fromLatin1(test::slurp(a.cla())), lista->item(0)->text() + "\r\n" +
                                                                lista->item(1)->text() + "\r\n" +
                                                                lista->item(2)->text() + "\r\n");

        // A box unticked rescores the station still selected; the save is refused while it stays unticked.
        QVERIFY(a.qui().premi(c::kCheck_province));
        QCOMPARE(a.testo(c::kTOT_MOLT), QStringLiteral("0 :)"));
        QVERIFY(!a.ctl<QLabel>(c::kMessaggio)->isHidden());
        a.b.dialogs.expect_message(
            " Salvataggio non consentito. \r La casella delle province \xE8 deselezionata\r"
            " La classifica risulterrebbe falsata.");
        QVERIFY(a.qui().premi(c::kOrdina_salva_cla));
        QVERIFY(a.qui().premi(c::kCheck_province));
        QCOMPARE(a.testo(c::kTOT_MOLT), QStringLiteral("1"));

        QVERIFY(a.qui().premi(c::kOrdina_salva_cla));
        QCOMPARE(lista->item(1)->text().left(6), QStringLiteral("IZ2DEF"));
        QVERIFY(lista->item(1)->text().endsWith(QStringLiteral("2000  1")));
        QVERIFY(lista->item(2)->text().endsWith(QStringLiteral("1000  2")));
        const auto righe = split_lines(test::slurp(a.cla()));
        QCOMPARE(righe.size(), std::size_t{3});
        QCOMPARE(righe[1].size(), std::size_t{132});

        // Saved: the exit asks nothing and unloads the window.
        QVERIFY(a.qui().premi(c::kESCi_moltiplicatori));
        QVERIFY(!a.w->isVisible());
        QVERIFY(a.b.log()->isVisible());
        WindowBench::elimina_scaricate();
        QVERIFY(a.b.app.esistente(F::Moltiplicatori) == nullptr);
    }

    // The jolly station is set beside the jolly fields: a call that fails the call rule is refused with its
    // message and changes nothing; an admitted one rescores the station selected and stays for the contest
    // (the start-up reads it back from its file). It was once fixed, so a real jolly station got no bonus.
    void theJollyStationIsSetBesideItsFieldsAndKept() {
        WindowBench b;
        const fs::path file = b.stato.paths.in_field_day(names::kStazioneJolly);
        test::write_crlf(file, {"IQ3JOL"}); // set in an earlier run
        QVERIFY(b.app.avvia());
        const ContestPaths& p = b.stato.paths;
        fs::create_directories(p.categoria("1A"));
        test::write_crlf(p.in_field_day(names::kClassifica1A),
                         {std::string(intestazione_cla), test::riga_cla("IZ1ABC", 500)});
        test::write_crlf(store_paths(p, "1A").somma_qso, {test::linea_pool("IZ1ABC", "IQ3JOL", "VR", "300"),
                                                          test::linea_pool("IZ1ABC", "IQ4JOL", "VR", "200")});
        test::write_crlf(p.categoria("1A") / "IZ1ABC Lista errori.err", test::intestazione_lista("IZ1ABC"));

        test::PersonDriver principale(b.log());
        QVERIFY(principale.menu(c_menu_passo_6));
        test::PersonDriver d = principale.su(b.app.esistente(F::Moltiplicatori));
        QCOMPARE(d.testo(c::kCall_jolly), QStringLiteral("IQ3JOL"));
        b.dialogs.expect_open_file(p.in_field_day(names::kClassifica1A).string(), p.field_day().string());
        QVERIFY(d.premi(c::kCarica_class));
        QVERIFY(d.seleziona(c::kListacall, 1));
        QCOMPARE(d.testo(c::kQRB_jolly), QStringLiteral("300"));

        // A call of 13 characters is refused whole, never cut to 12 as it is typed.
        for (const char* rifiutato : {"IQ4 JOL", "IQ4JOL.", "..\\IQ4", "IQ4JOLABCDEFG"}) {
            b.dialogs.expect_message(msg_contest::call_jolly_non_valido(rifiutato));
            QVERIFY(d.scrivi(c::kCall_jolly, QString::fromLatin1(rifiutato)));
            QVERIFY(d.premi(c::kCambia_jolly));
            QVERIFY(b.dialogs.all_consumed());
            QCOMPARE(d.testo(c::kCall_jolly), QStringLiteral("IQ3JOL"));
            QCOMPARE(test::slurp(file), std::string("IQ3JOL\r\n"));
        }

        b.dialogs.expect_message(std::string(classification::msg_molt::kRicalcolaTutte));
        QVERIFY(d.scrivi(c::kCall_jolly, QStringLiteral("iq4jol")));
        QVERIFY(d.tasto(c::kCall_jolly, Qt::Key_Return));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(d.testo(c::kCall_jolly), QStringLiteral("IQ4JOL"));
        QCOMPARE(d.testo(c::kQRB_jolly), QStringLiteral("200"));
        QCOMPARE(d.testo(c::kExtra_totale), QStringLiteral("700"));
        QCOMPARE(test::slurp(file), std::string("IQ4JOL\r\n"));
        QCOMPARE(b.stato.impostazioni.call_jolly, std::string("IQ4JOL"));

        // Leaving unloads the window; the next opening shows the call kept.
        b.dialogs.expect_yes_no_cancel(std::string(classification::msg_molt::kVuoiSalvare), Answer::Yes);
        QVERIFY(d.premi(c::kESCi_moltiplicatori));
        WindowBench::elimina_scaricate();
        QVERIFY(principale.menu(c_menu_passo_6));
        QCOMPARE(principale.su(b.app.esistente(F::Moltiplicatori)).testo(c::kCall_jolly),
                 QStringLiteral("IQ4JOL"));
    }

    // The other category loaded after a station of the first was scored: every field of that station goes,
    // the jolly station's and the bonus province's included, so none of its figures shows beside the new
    // classification.
    void loadingAnotherCategoryLeavesNothingOfTheStationShown() {
        WindowBench b;
        test::write_crlf(b.stato.paths.in_field_day(names::kStazioneJolly), {"IQ3JOL"});
        QVERIFY(b.app.avvia());
        const ContestPaths& p = b.stato.paths;
        contest_con_bonus(p);
        fs::create_directories(p.categoria("2A"));
        test::write_crlf(p.in_field_day(names::kClassifica2A),
                         {std::string(intestazione_cla), test::riga_cla("IZ5XYZ/P", 400)});

        test::PersonDriver principale(b.log());
        QVERIFY(principale.menu(c_menu_passo_6));
        test::PersonDriver d = principale.su(b.app.esistente(F::Moltiplicatori));
        b.dialogs.expect_open_file(p.in_field_day(names::kClassifica1A).string(), p.field_day().string());
        QVERIFY(d.premi(c::kCarica_class));
        QVERIFY(d.seleziona(c::kListacall, 1));
        QCOMPARE(d.testo(c::kJolly), QStringLiteral("1"));
        QVERIFY(!d.testo(c::kLista_jolly).isEmpty());
        QCOMPARE(d.testo(c::kQRB_jolly), QStringLiteral("300"));
        QVERIFY(!d.testo(c::kQRB_FR).trimmed().isEmpty());
        QCOMPARE(d.testo(c::kQrb_agg_FR), QStringLiteral("250"));

        b.dialogs.expect_open_file(p.in_field_day(names::kClassifica2A).string(), p.field_day().string());
        QVERIFY(d.premi(c::kCarica_class));
        QVERIFY(b.dialogs.all_consumed());
        QCOMPARE(d.testo(c::kText1), QStringLiteral("1"));
        for (const char* zero :
             {c::kJolly, c::kQRB_jolly, c::kQrb_agg_FR, c::kProvince, c::kCall_FR, c::kTOT_MOLT})
            QCOMPARE(d.testo(zero), QStringLiteral("0"));
        for (const char* vuoto : {c::kLista_jolly, c::kQRB_FR, c::kNome_call, c::kLista_prov_FR})
            QCOMPARE(d.testo(vuoto), QString());
    }

    // The bonus fields in their frames, each frame's caption saying what its fields add: the count of the
    // bonus-province QSOs reads as a count beside their km, not under "Qrb aggiuntivo per station FR" as if
    // it were km (it read "1" beside 250). Seen whole on a laptop's screen.
    void theBonusFieldsSitInTheFramesTheirCaptionsName() {
        WindowBench b;
        test::write_crlf(b.stato.paths.in_field_day(names::kStazioneJolly), {"IQ3JOL"});
        QVERIFY(b.app.avvia());
        const ContestPaths& p = b.stato.paths;
        contest_con_bonus(p);

        test::PersonDriver principale(b.log());
        QVERIFY(principale.menu(c_menu_passo_6));
        test::PersonDriver d = principale.su(b.app.esistente(F::Moltiplicatori));
        b.dialogs.expect_open_file(p.in_field_day(names::kClassifica1A).string(), p.field_day().string());
        QVERIFY(d.premi(c::kCarica_class));
        QVERIFY(d.seleziona(c::kListacall, 1));

        QCOMPARE(d.testo(c::kFrame_FR), QStringLiteral("Qrb aggiuntivo per station FR"));
        for (const char* fr : {c::kCall_FR, c::kLista_prov_FR, c::kQRB_FR, c::kQrb_agg_FR})
            QVERIFY2(!d.posto(fr, c::kFrame_FR).isEmpty(), fr);
        QCOMPARE(d.etichetta_di(c::kCall_FR), QStringLiteral("Qso"));
        QCOMPARE(d.testo(c::kCall_FR), QStringLiteral("1"));
        QCOMPARE(d.etichetta_di(c::kQrb_agg_FR), QStringLiteral("QRB aggiunt per Staz. FR"));
        QCOMPARE(d.testo(c::kQrb_agg_FR), QStringLiteral("250"));

        QCOMPARE(d.testo(c::kFrame_jolly), QStringLiteral("JOLLY Station"));
        for (const char* jolly :
             {c::kJolly, c::kLista_jolly, c::kQRB_jolly, c::kCall_jolly, c::kCambia_jolly})
            QVERIFY2(!d.posto(jolly, c::kFrame_jolly).isEmpty(), jolly);
        QCOMPARE(d.etichetta_di(c::kJolly), QStringLiteral("Qso"));

        QCOMPARE(d.testo(c::kFrame_aggiuntivo), QStringLiteral("Totale qrb aggiuntivo"));
        QVERIFY(!d.posto(c::kTOTALE_aggiuntivo, c::kFrame_aggiuntivo).isEmpty());
        QCOMPARE(d.testo(c::kTOTALE_aggiuntivo), QStringLiteral("550"));
        QCOMPARE(d.etichetta_di(c::kTot_qrb_agg), QStringLiteral("QRB aggiuntivo"));
        QCOMPARE(d.etichetta_di(c::kTotale_qrb_valido), QStringLiteral("Totale QRB"));
        QCOMPARE(d.etichetta_di(c::kExtra_totale), QStringLiteral("PUNTEGGIO TOTALE"));
        QCOMPARE(d.fuori_vista(), QStringList());
    }

    // The column titles over the list stand over their columns as a person sees them: the titles in the
    // list's fixed-pitch font, each title's first character over the character of the same column in every
    // entry (a scored station's, with its multiplier and total). They once sat in a proportional font,
    // "Finale" over the total and "%", "Molt" and "TOTALE" over nothing.
    void theColumnTitlesStandOverTheirColumns() {
        Aperta a;
        QVERIFY(a.apri());
        a.cammina();
        auto* titoli = a.ctl<QLabel>(c::kTitoli);
        auto* lista = a.ctl<QListWidget>(c::kListacall);
        const QString testo = a.qui().testo(c::kTitoli);
        QCOMPARE(testo, QString::fromStdString(titoli_riga_con_totale()));
        QVERIFY(QFontInfo(titoli->font()).fixedPitch());
        QCOMPARE(QFontInfo(titoli->font()).family(), QFontInfo(lista->font()).family());
        QCOMPARE(QFontInfo(titoli->font()).pixelSize(), QFontInfo(lista->font()).pixelSize());
        QVERIFY(a.qui().voce_intera(c::kListacall, 1));
        const QFontMetrics fm(lista->font());
        const int margine = lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1;
        // Where column `k` (from 0) of the titles and of entry 1 stand across the window.
        const auto x_titolo = [&](int k) {
            return titoli->mapTo(a.w, QPoint(titoli->contentsRect().x(), 0)).x() +
                   fm.horizontalAdvance(testo.left(k));
        };
        QListWidgetItem* voce = lista->item(1);
        const auto x_voce = [&](int k) {
            return lista->viewport()->mapTo(a.w, lista->visualItemRect(voce).topLeft()).x() + margine +
                   fm.horizontalAdvance(voce->text().left(k));
        };
        int titoli_visti = 0;
        for (int k = 0; k < testo.size(); ++k) {
            if (testo[k] == QLatin1Char(' ') || (k > 0 && testo[k - 1] != QLatin1Char(' ')))
                continue;
            ++titoli_visti;
            QVERIFY2(std::abs(x_titolo(k) - x_voce(k)) <= 1,
                     qPrintable(QStringLiteral("column %1: title at %2, entry at %3")
                                    .arg(k + 1)
                                    .arg(x_titolo(k))
                                    .arg(x_voce(k))));
        }
        QVERIFY(titoli_visti >= 16);
        QVERIFY(voce->text().mid(120, 2).trimmed() == QStringLiteral("2"));
    }

    void leaveWithCancelNoAndYes() {
        for (Answer risposta : {Answer::Cancel, Answer::No, Answer::Yes}) {
            Aperta a;
            QVERIFY(a.apri());
            const std::string caricata = test::slurp(a.cla());
            a.cammina();
            QVERIFY(test::slurp(a.cla()) != caricata);
            a.b.dialogs.expect_yes_no_cancel(std::string(classification::msg_molt::kVuoiSalvare), risposta);
            QVERIFY(a.qui().premi(c::kESCi_moltiplicatori));
            if (risposta == Answer::Cancel) {
                QVERIFY(a.w->isVisible());
                continue;
            }
            QVERIFY(!a.w->isVisible());
            const std::string dopo = test::slurp(a.cla());
            if (risposta == Answer::No)
                QCOMPARE(dopo, caricata);
            else
                QCOMPARE(rtrim(mid(split_lines(dopo)[1], 1, 12)), std::string("IZ2DEF"));
        }
    }
};

} // namespace volpe

QTEST_MAIN(volpe::MoltiplicatoriWindowTest)
#include "moltiplicatori_window_test.moc"
