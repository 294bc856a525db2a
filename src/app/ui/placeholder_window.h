#pragma once
// A window that stands in for one not built yet: it carries the window's name and caption, the
// controls through which it is left (each doing what leaving the real window does) and the few controls other
// windows set on it, each named by a constant of the window's namespace in the core. Closing it with the
// window's close box leaves it through its first exit.

#include "app/ui/volpe_window.h"

#include <functional>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace volpe {

class PlaceholderWindow : public VolpeWindow {
    Q_OBJECT
public:
    PlaceholderWindow(VolpeApplication& app, const QString& nome, const QString& caption);

    // A command button named `nome` with `caption` that runs `azione` when clicked.
    QPushButton* aggiungi_pulsante(const char* nome, const QString& caption, std::function<void()> azione);
    // An item of the window's menu bar named `nome`.
    void aggiungi_voce_menu(const char* nome, const QString& caption, std::function<void()> azione);
    // A control that other windows set (hidden, disabled, emptied, captioned).
    void aggiungi_controllo(QWidget* controllo, const char* nome);
    // Runs once when the window is created.
    void alla_creazione(std::function<void()> azione) { load_ = std::move(azione); }

    void Form_Load() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QVBoxLayout* layout_;
    std::function<void()> load_;
    std::vector<std::function<void()>> uscite_;
};

} // namespace volpe
