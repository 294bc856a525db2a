#pragma once
// The About box `Volpe_brughi_17_info`: title, long version title, version in use, the free-use notice, and a
// button that starts the system-information tool. It opens over the main window, which stays usable; "OK"
// and the close box unload it.

#include "app/about_info.h"
#include "app/ui/volpe_window.h"

#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace volpe {

class Volpe_brughi_17_info : public VolpeWindow {
    Q_OBJECT
public:
    explicit Volpe_brughi_17_info(VolpeApplication& app);
    ~Volpe_brughi_17_info() override;

    void Form_Load() override;
    // The version in use in `lblVersion` (the main window's "Aggiornamenti" asks for it).
    void mostra_versione();

    // Tests replace the launcher and the search path of the system-information tool.
    void imposta_avviatore(ProgramLauncher* avviatore) { avviatore_ = avviatore; }
    void imposta_path(std::string path) { path_ = std::move(path); }

public slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<ProgramLauncher> avviatore_qt_;
    ProgramLauncher* avviatore_ = nullptr;
    std::string path_;

    QLabel* lblTitle_ = nullptr;
    QLabel* Label_info_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_ = nullptr;
    QPlainTextEdit* avviso_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSysInfo_ = nullptr;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_info(VolpeApplication& app);

} // namespace volpe
