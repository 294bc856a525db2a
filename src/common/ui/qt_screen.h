#pragma once
// The Qt adapter of the screen interface for one window: each call finds the control by its objectName among
// the window's widgets, actions and menus and changes it at once.
//
// A name the window does not have, or a call that does not fit the control's kind (a progress on a label,
// list items on a button), is a programming error. The adapter reports it through qCritical (which the tests
// turn into a failure) and, in debug builds, stops on an assertion; the call then does nothing.

#include "common/screen.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <string_view>

class QColor;
class QObject;
class QWidget;

namespace volpe {

class QtScreen : public Screen {
public:
    explicit QtScreen(QWidget* window) : window_(window) {}

    void text(std::string_view control, std::string_view value) override;
    void caption(std::string_view control, std::string_view value) override;
    void background(std::string_view control, Colour colour) override;
    void foreground(std::string_view control, Colour colour) override;
    void visible(std::string_view control, bool on) override;
    void enabled(std::string_view control, bool on) override;
    void checked(std::string_view control, bool on) override;
    void focus(std::string_view control) override;
    void list_clear(std::string_view control) override;
    void list_add(std::string_view control, std::string_view item) override;
    void list_select(std::string_view control, int index) override;
    void list_set(std::string_view control, int index, std::string_view item) override;
    // A cell that holds an item keeps its alignment; an empty cell gets a copy of the grid's item prototype.
    void cell(std::string_view control, int row, int column, std::string_view value) override;
    // A bar that moves is repainted at once, at most every few hundredths of a second, so a long run shows
    // it is working without spending its time on painting.
    void progress(std::string_view control, int value) override;
    void progress_maximum(std::string_view control, int maximum) override;
    void blink(std::string_view control, bool on) override;
    // The size is kept as the control's fixed size. A control inside an area of places (`area_dei_posti`) is
    // moved within its area; one that a layout places keeps its place in the layout; any other is moved in
    // its parent.
    void place(std::string_view control, const ControlPlacement& posto) override;
    // Repaints the window and handles pending events other than the operator's input.
    void refresh() override;

    // The control named `control` in `window` (a widget, an action or a menu), nullptr when there is none.
    static QObject* trova(QWidget* window, std::string_view control);

private:
    // The control, or nullptr after reporting a name the window lacks.
    QObject* controllo(std::string_view control) const;
    // The control as a widget (not a menu or menu item), or nullptr after reporting that `chiamata` does not
    // apply to it.
    QWidget* widget(std::string_view control, const char* chiamata) const;

    QPointer<QWidget> window_;
    QElapsedTimer ultimo_ridisegno_; // of a progress bar
};

// Window units (twips) to pixels, 15 to a pixel on a screen of 96 dots per inch: the scale of the screen
// the windows are laid out for.
int pixel_da_twips(int twips);

// The area of a control that handlers move and size, for a window laid out by layouts: a widget without a
// layout of its own, which the caller puts into the layout where the control is read. The area holds the
// control at `disegno` (its place when the window opens) and is just large enough for every place in
// `posti` (a field left at -1 taken from `disegno`); `QtScreen::place` then moves the control within it, so
// each place the engine gives shows at its own spot and size, relative to the others, and never outside the
// area.
QWidget* area_dei_posti(QWidget* controllo, const ControlPlacement& disegno,
                        std::initializer_list<ControlPlacement> posti);

// A control given a background colour of its own by its window (not by an engine), drawn as the screen
// adapter draws the colours it is given: disabled, a button reads as any disabled button does.
void colora_sfondo(QWidget* w, const QColor& sfondo);

// The text of one control, whatever its kind (button, label, box, combo, frame, menu item); false for a
// control that has no text (a list, a progress bar).
bool imposta_testo_di(QObject* o, const QString& testo);

} // namespace volpe
