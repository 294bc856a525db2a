#pragma once
// The ticks of the console's menus and of the duplicate view that are no option of `CheckOptions`, with what
// they switch (messages shown, duplicates shown). This class alone changes them:
// each method is the one writer of what it names; the console and the checks read them through the const
// accessors. The window's ticks follow through `Screen` in the callers.

namespace volpe {

class ConsoleMenuTicks {
public:
    // The console opened: every tick off, the messages off, the duplicates hidden.
    void azzera() {
        spunta_vis_mess_ = false;
        visualizza_messaggi_ = false;
        stato_visualizza_doppi_ = false;
        spunta_visualizza_doppi_ = false;
        spunta_visualizza_qso_doppi_ = false;
        qso_doppi_nascosti_ = true;
    }
    // A new station taken: duplicates shown by the last one are hidden again, their ticks and the
    // messages off. True when they were shown (the caller unticks the menu items).
    bool nascondi_doppi() {
        if (qso_doppi_nascosti_)
            return false;
        stato_visualizza_doppi_ = false;
        spunta_visualizza_doppi_ = false;
        spunta_visualizza_qso_doppi_ = false;
        qso_doppi_nascosti_ = true;
        spunta_vis_mess_ = false;
        visualizza_messaggi_ = false;
        return true;
    }
    // "visualizza QSO doppi" clicked: on, it ticks both duplicate ticks and shows the duplicates (the caller
    // turns the time check on with them); off, it unticks both duplicate ticks. Returns the item's new tick.
    bool inverti_qso_doppi() {
        spunta_visualizza_qso_doppi_ = !spunta_visualizza_qso_doppi_;
        spunta_visualizza_doppi_ = spunta_visualizza_qso_doppi_;
        if (spunta_visualizza_qso_doppi_)
            qso_doppi_nascosti_ = false;
        return spunta_visualizza_qso_doppi_;
    }
    // The check box `visualizza_doppi` set by the operator.
    void spunta_doppi(bool spuntato) { spunta_visualizza_doppi_ = spuntato; }
    // The menu items that toggle: each returns its new tick. "vis mess" switches the messages with it.
    bool inverti_vis_mess() {
        spunta_vis_mess_ = !spunta_vis_mess_;
        visualizza_messaggi_ = spunta_vis_mess_;
        return spunta_vis_mess_;
    }

    bool spunta_vis_mess() const { return spunta_vis_mess_; }
    bool visualizza_messaggi() const { return visualizza_messaggi_; }
    bool stato_visualizza_doppi() const { return stato_visualizza_doppi_; }
    bool spunta_visualizza_doppi() const { return spunta_visualizza_doppi_; }
    bool spunta_visualizza_qso_doppi() const { return spunta_visualizza_qso_doppi_; }
    bool qso_doppi_nascosti() const { return qso_doppi_nascosti_; }

private:
    bool spunta_vis_mess_ = false;
    bool visualizza_messaggi_ = false;
    bool stato_visualizza_doppi_ = false;
    bool spunta_visualizza_doppi_ = false;
    bool spunta_visualizza_qso_doppi_ = false;
    bool qso_doppi_nascosti_ = true;
};

} // namespace volpe
