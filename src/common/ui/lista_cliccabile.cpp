#include "common/ui/lista_cliccabile.h"

#include <QMouseEvent>

namespace volpe {

ListaCliccabile::ListaCliccabile(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        cambiata_ = true;
        if (al_clic)
            al_clic(riga_scelta());
    });
}

int ListaCliccabile::riga_scelta() const {
    const QModelIndexList scelte = selectionModel()->selectedIndexes();
    return scelte.isEmpty() ? -1 : scelte.front().row();
}

void ListaCliccabile::mousePressEvent(QMouseEvent* evento) {
    cambiata_ = false;
    QListWidget::mousePressEvent(evento);
    // A press that changed the selection already ran the handler; one on the row already chosen changes
    // none, and is a click on it all the same.
    if (cambiata_ || evento->button() != Qt::LeftButton || !al_clic)
        return;
    const QModelIndex i = indexAt(evento->position().toPoint());
    if (i.isValid() && selectionModel()->isSelected(i))
        al_clic(i.row());
}

} // namespace volpe
