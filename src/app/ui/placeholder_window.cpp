#include "placeholder_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace volpe {

PlaceholderWindow::PlaceholderWindow(VolpeApplication& app, const QString& nome, const QString& caption)
    : VolpeWindow(app, nome) {
    // An empty caption falls back to the window name, so the title is never blank.
    setWindowTitle(caption.isEmpty() ? nome : caption);
    auto* centro = new QWidget(this);
    layout_ = new QVBoxLayout(centro);
    auto* nome_finestra = new QLabel(nome, centro);
    nome_finestra->setAlignment(Qt::AlignCenter);
    layout_->addWidget(nome_finestra);
    setCentralWidget(centro);
    resize(480, 240);
}

QPushButton* PlaceholderWindow::aggiungi_pulsante(const char* nome, const QString& caption,
                                                  std::function<void()> azione) {
    auto* pulsante = con_nome(new QPushButton(caption, centralWidget()), nome);
    layout_->addWidget(pulsante);
    connect(pulsante, &QPushButton::clicked, this, [azione] { azione(); });
    // Only buttons are recorded as exits. Menu items and the alla_creazione action are not, so the
    // close box follows the first button that was added.
    uscite_.push_back(std::move(azione));
    return pulsante;
}

void PlaceholderWindow::aggiungi_voce_menu(const char* nome, const QString& caption,
                                           std::function<void()> azione) {
    QAction* voce = con_nome(menuBar()->addAction(caption), nome);
    connect(voce, &QAction::triggered, this, [azione] { azione(); });
}

void PlaceholderWindow::aggiungi_controllo(QWidget* controllo, const char* nome) {
    controllo->setParent(centralWidget());
    con_nome(controllo, nome);
    layout_->addWidget(controllo);
}

void PlaceholderWindow::Form_Load() {
    if (load_)
        load_();
}

void PlaceholderWindow::closeEvent(QCloseEvent* event) {
    // The close request is always refused; leaving the window is up to the exit's own action.
    event->ignore();
    if (!uscite_.empty())
        uscite_.front()();
}

} // namespace volpe
