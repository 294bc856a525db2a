#pragma once
// `messaggio_unici`: the unique-call frame's message strip, a button used as a line of text. Its size is the
// one the detail gives it, so a caption wider than the strip is drawn in a smaller font, down to a floor,
// rather than cut at both ends: the operator reads the whole message.

#include <QPushButton>

namespace volpe {

class StrisciaMessaggio : public QPushButton {
    Q_OBJECT
public:
    explicit StrisciaMessaggio(QWidget* parent = nullptr);

    // The font the caption is drawn in: the button's own, or a smaller one that holds the whole caption.
    QFont carattere_del_testo() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace volpe
