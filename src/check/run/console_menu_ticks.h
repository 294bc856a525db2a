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
        visualizza_messaggi_ = false;
        spunta_visualizza_doppi_ = false;
        spunta_visualizza_qso_doppi_ = false;
        qso_doppi_nascosti_ = true;
    }
    // A new station taken: duplicates shown by the last one are hidden again, their ticks and the
    // messages off. True when they were shown (the caller unticks the menu items).
    bool nascondi_doppi() {
        if (qso_doppi_nascosti_)
            return false;
        spunta_visualizza_doppi_ = false;
        spunta_visualizza_qso_doppi_ = false;
        qso_doppi_nascosti_ = true;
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
    // The menu item "vis mess" toggled: its tick is the messages' switch. Returns the new tick.
    bool inverti_vis_mess() {
        visualizza_messaggi_ = !visualizza_messaggi_;
        return visualizza_messaggi_;
    }

    // The messages shown, which is also the tick of "vis mess".
    bool visualizza_messaggi() const { return visualizza_messaggi_; }
    bool spunta_visualizza_doppi() const { return spunta_visualizza_doppi_; }
    bool spunta_visualizza_qso_doppi() const { return spunta_visualizza_qso_doppi_; }
    bool qso_doppi_nascosti() const { return qso_doppi_nascosti_; }

private:
    bool visualizza_messaggi_ = false;
    bool spunta_visualizza_doppi_ = false;
    bool spunta_visualizza_qso_doppi_ = false;
    bool qso_doppi_nascosti_ = true;
};

} // namespace volpe
