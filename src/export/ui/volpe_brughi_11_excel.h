#pragma once
// The export window of step 7: its explanations, the installed printers and the default one, the lamp of the
// spreadsheet instances, the progress of a run, the export button `crea_cla_xls_01` and the way back
// `torna_casa`. The run itself is the engine's (export/esportazione_classifiche.h); the window forwards the
// clicks.

#include "app/ui/volpe_window.h"

#include <memory>

namespace volpe {

class ElencoStampanti;
class EsportazioneClassifiche;

class Volpe_brughi_11_excel : public VolpeWindow {
    Q_OBJECT
public:
    // `stampanti`: the printers to list; the print system's when none is given.
    explicit Volpe_brughi_11_excel(VolpeApplication& app, const ElencoStampanti* stampanti = nullptr);
    ~Volpe_brughi_11_excel() override;

    void Form_Load() override;
    EsportazioneClassifiche& motore() { return *motore_; }

public slots:
    void crea_cla_xls_01_Click();
    void torna_casa_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Parti;
    std::unique_ptr<Parti> parti_;
    std::unique_ptr<EsportazioneClassifiche> motore_;
};

// The window's factory: a new window, not yet loaded (the application object runs its load).
VolpeWindow* crea_frm_excel(VolpeApplication& app);

} // namespace volpe
