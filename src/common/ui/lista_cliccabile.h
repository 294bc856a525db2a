#pragma once
// A list whose handler runs for every row the operator chooses, however it is chosen: a click, a key that
// moves the selection (the arrows, Page Up/Down, Home, End, a letter), or a selection the code makes. Every
// row chosen or let go is handed to `al_clic` once: the row (0-based) when the selection changes to it, or
// when a click falls on the row already chosen (which changes no selection); -1 when the chosen row is let go
// and none is chosen. A selection the code makes with the list's signals blocked is handed to nobody. The row
// a list makes current by itself when it takes the focus is no choice: it changes no selection and runs
// nothing.

#include <QListWidget>

#include <functional>

class QMouseEvent;

namespace volpe {

class ListaCliccabile : public QListWidget {
public:
    explicit ListaCliccabile(QWidget* parent = nullptr);
    std::function<void(int)> al_clic;

protected:
    void mousePressEvent(QMouseEvent* evento) override;

private:
    int riga_scelta() const;
    bool cambiata_ = false;
};

} // namespace volpe
