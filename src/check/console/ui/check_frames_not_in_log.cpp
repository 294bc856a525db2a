// The not-in-log stage's controls in the unique-call frame: the rows and their explanations, the verdict
// buttons, the view of both logs, and the unique-call controls the stage hides while it runs. Their clicks
// run what the not-in-log engine registered with the console.
#include "check/console/console_controls.h"
#include "check/console/ui/volpe_brughi_01_check.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace volpe {

namespace c = ctl::check;

// Returns a new parentless area laid out on a grid; the caller places it. Lists and buttons come
// from `w`, while labels, edits and lines are named with `con_nome`.
QWidget* costruisci_not_in_log(Volpe_brughi_01_Check& w) {
    auto* area = new QWidget;
    auto* l = new QGridLayout(area);
    // No margins, so the grid sits flush against whatever holds the area.
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(con_nome(new QLabel(QStringLiteral(" NOT in LOG")), c::Label22), 0, 0);
    l->addWidget(con_nome(new QLineEdit, c::num_unici), 0, 1);
    // The similar-calls list spans columns 0–2 of row 1, leaving columns 3 and 4 for the other two
    // lists.
    l->addWidget(w.lista(c::Lista_simili), 1, 0, 1, 3);
    l->addWidget(w.lista(c::List2_unici), 1, 3);
    l->addWidget(w.lista(c::lista_call_unici), 1, 4);
    auto* no_in_log = w.pulsante(c::NO_in_log, QStringLiteral("NOT in log"), nullptr);
    auto* vedi_log2 = w.pulsante(c::vedi_log2, QStringLiteral("visualizza  i log "), nullptr);
    l->addWidget(no_in_log, 2, 0);
    l->addWidget(vedi_log2, 2, 1);
    // Both buttons start hidden and take no room until shown.
    no_in_log->hide();
    vedi_log2->hide();
    auto* info =
        con_nome(new QLabel(QStringLiteral(
                     " ATTENZIONE. I NOT IN LOG sono rilevati solo se : si \u00E8 errato a scrivere una "
                     "lettera del call corretto , oppure se alcune lettere sono invertite. Nel caso "
                     "di pi\u00F9 di una lettera errata pu\u00F2 essere un call VERO e non un not in "
                     "log. Verifica in caso di dubbi il log del corrispondente.")),
                 c::Label_info_not);
    auto* extra =
        con_nome(new QLabel(QStringLiteral(
                     " Attenzione. Se si sbaglia a scrivere un call e cambia una lettera , pu\u00F2 "
                     "capitare che quel call esista veramente , inoltre la ricerca arriva anche  a "
                     "due lettere sbagliate o posizionate in modo diverso , in questo modo si "
                     "possono creare situazioni strane. ")),
                 c::Label_extra_info_not);
    // Word wrap lets each long warning fit across the five columns it spans; both start hidden.
    for (QLabel* label : {info, extra}) {
        label->setWordWrap(true);
        label->hide();
    }
    l->addWidget(info, 3, 0, 1, 5);
    l->addWidget(extra, 4, 0, 1, 5);
    // The unique-call controls the stage hides.
    int colonna = 0;
    for (std::string_view nome :
         {c::Label1, c::Label13, c::Label14, c::Label18, c::Label32, c::call_scorretto, c::Label_unici})
        l->addWidget(con_nome(new QLabel, nome), 5, colonna++);
    // The edit spans columns 0–1, so the three buttons of row 6 start at column 2:
    // `cerca_probabile` at 2, `Prob_call_corretto` at 3, `messaggio_unici` at 4. The last two have
    // empty captions.
    l->addWidget(con_nome(new QLineEdit, c::messaggio_locatore), 6, 0, 1, 2);
    colonna = 2;
    for (const auto& [nome, testo] : std::initializer_list<std::pair<std::string_view, QString>>{
             {c::cerca_probabile, QStringLiteral("Probabile call corretto")},
             {c::Prob_call_corretto, QString()},
             {c::messaggio_unici, QString()},
         })
        l->addWidget(w.pulsante(nome, testo, nullptr), 6, colonna++);
    colonna = 0;
    // Row 7 holds five buttons in columns 0–4; `&` marks each caption's mnemonic letter.
    for (const auto& [nome, testo] : std::initializer_list<std::pair<std::string_view, QString>>{
             {c::ok_call_unici, QStringLiteral("&NON \u00E8 errore")},
             {c::error_call_unici, QStringLiteral("Error &Call")},
             {c::Errore_locatore, QStringLiteral("Error &Locator")},
             {c::marca_unico, QStringLiteral("Call Unic&o")},
             {c::log_call, QStringLiteral("Visualizza Log")},
         })
        l->addWidget(w.pulsante(nome, testo, nullptr), 7, colonna++);
    colonna = 0;
    // Six horizontal lines fill columns 0–5 of row 8.
    for (std::string_view nome : {c::Line2, c::Line3, c::Line4, c::Line5, c::Line6, c::Line7}) {
        auto* f = con_nome(new QFrame, nome);
        f->setFrameShape(QFrame::HLine);
        l->addWidget(f, 8, colonna++);
    }
    return area;
}

} // namespace volpe
