#include "qt_dialogs.h"

#include "common/cp1252.h"
#include "common/ui/file_open_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace volpe {

namespace {

// A message box breaks a line that is too wide for it wherever Qt's line breaking allows, which includes the
// middle of a QSO record (after a ";" or a "/"): the record then reads as two halves, and a corrected one
// looks unchanged. A word joiner between the characters of each run without blanks leaves the blanks as the
// only places to break, so the box widens to show such a run whole on its line (a run wider than the box can
// ever be is still wrapped by the box itself).
QString a_capo_solo_tra_parole(const QString& testo) {
    QString out;
    out.reserve(testo.size() * 2);
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        out += c;
        if (i + 1 < testo.size() && !c.isSpace() && !c.isHighSurrogate() && !testo[i + 1].isSpace())
            out += QChar(0x2060);
    }
    return out;
}

// The words of a box the operator reads: its title, when it says more than the text it stands over, and the
// text. A box's title is drawn by the window manager in the bar over the box, cut to the room the bar leaves
// (the box's width less the bar's own buttons and borders, in the bar's own font) and not shown at all
// without a window manager; the box grows no wider than its text for it. A title wider than every line of the
// text is therefore shown at the top of the text too, a blank line before the text, so that its words are
// read whole wherever the bar cuts them. A title no wider than the text stays in the bar alone.
QString parole_del_riquadro(const QString& titolo, const QString& testo, const QFontMetrics& fm) {
    int larghezza_testo = 0;
    for (const QString& riga : testo.split(QLatin1Char('\n')))
        larghezza_testo = std::max(larghezza_testo, fm.horizontalAdvance(riga));
    if (fm.horizontalAdvance(titolo) <= larghezza_testo)
        return testo;
    return titolo + QStringLiteral("\n\n") + testo;
}

} // namespace

QString QtDialogs::to_display(std::string_view bytes) {
    QString text = QString::fromStdString(cp1252_to_utf8(bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString QtDialogs::to_qt_filter(std::string_view filter) {
    const QStringList parts = QString::fromStdString(std::string(filter)).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out.join(QStringLiteral(";;"));
}

Answer QtDialogs::show(const MessageBox& box) {
    QMessageBox mb(parent_);
    mb.setWindowTitle(box.title.empty() ? QApplication::applicationName() : to_display(box.title));
    // The program's texts are never markup, even when they quote a log's line that looks like a tag.
    mb.setTextFormat(Qt::PlainText);
    const QString testo = box.title.empty() ? to_display(box.text)
                                            : parole_del_riquadro(to_display(box.title), to_display(box.text),
                                                                  mb.fontMetrics());
    mb.setText(a_capo_solo_tra_parole(testo));
    switch (box.icon) {
    case Icon::None:
        mb.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        mb.setIcon(QMessageBox::Information);
        break;
    case Icon::Exclamation:
        mb.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        mb.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        mb.setIcon(QMessageBox::Question);
        break;
    }
    QList<QMessageBox::StandardButton> order;
    switch (box.buttons) {
    case Buttons::Ok:
        order = {QMessageBox::Ok};
        break;
    case Buttons::OkCancel:
        order = {QMessageBox::Ok, QMessageBox::Cancel};
        break;
    case Buttons::YesNo:
        order = {QMessageBox::Yes, QMessageBox::No};
        break;
    case Buttons::YesNoCancel:
        order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    }
    QMessageBox::StandardButtons all;
    for (auto b : order)
        all |= b;
    mb.setStandardButtons(all);
    const int def =
        box.default_button >= 1 && box.default_button <= order.size() ? box.default_button - 1 : 0;
    mb.setDefaultButton(order[def]);
    switch (mb.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return box.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<std::string> QtDialogs::input(const InputBox& box) {
    bool ok = false;
    const QString title = box.title.empty() ? QApplication::applicationName() : to_display(box.title);
    const QString prompt =
        box.title.empty()
            ? to_display(box.prompt)
            : parole_del_riquadro(title, to_display(box.prompt), QFontMetrics(QApplication::font("QLabel")));
    const QString text =
        QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, to_display(box.proposed), &ok);
    if (!ok)
        return std::nullopt;
    return utf8_to_cp1252(text.toStdString());
}

std::optional<std::string> QtDialogs::open_file(const FileOpenBox& box) {
    // Our own dialog lists the folder from the file system, so that a name that is not valid UTF-8 is
    // offered too and comes back with the very bytes of the name on disk.
    FileOpenDialog dialog(box, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace volpe
