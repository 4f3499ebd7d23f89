// One generic window for any screen model: a canvas that paints the screen's
// background and widgets at their twip geometry, and, for a screen with
// menus, a menu bar built from the menu model.
#pragma once
#include <QMainWindow>
#include <QPixmap>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "desktop/flash_hold.h"
#include "runtime/screen.h"

class QAction;
class QLineEdit;
class QSlider;

namespace scorvix::desktop {

class Desktop;

class ScreenCanvas : public QWidget {
    Q_OBJECT
public:
    ScreenCanvas(Desktop& d, Screen& s, QWidget* parent);
    void detach() { screen_ = nullptr; }
    // Compares the model with what was last drawn and repaints what changed.
    void refresh();
    QSize natural_size() const;  // the screen at 100 %, in pixels
    QSize sizeHint() const override { return natural_size(); }
    // A widget's rectangle in this canvas, in logical pixels.
    QRect map_rect(const Rect& twips) const;
    // The topmost visible widget under a point, or null.
    Widget* widget_at(QPoint pos) const;
    // A game key goes down and up on a widget as the mouse button does.
    void key_down(int key, Widget& w);
    // False when the key pressed nothing here.
    bool key_up(int key);
    // Changes of drawn widget states so far (what calmer flashing limits).
    int drawn_changes() const { return drawn_changes_; }
    // The image last drawn for a widget ("" when none or unknown).
    std::string drawn_image(std::string_view widget) const;
    // The display line's own blinking; slower under calmer flashing.
    void update_blink_rate();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Look {
        std::string image, text;
        std::uint32_t back = 0, fore = 0, colour = 0;
        bool visible = false, blink = false, enabled = false, lit = true;
        int left = 0, top = 0, width = 0, height = 0, font_size = 0;
        bool operator==(const Look&) const = default;
    };
    Look look_of(const Widget& w) const;
    void layout_scale();
    void sync_edits();
    bool held_down(const std::string& widget) const;
    void paint_widget(QPainter& p, const Widget& w, const Look& l, const QRect& r);
    void paint_picture(QPainter& p, const std::string& image, const QRect& r);
    void paint_display_line(QPainter& p, const Widget& w, const Look& l, const QRect& r);
    QFont scaled_font(const QFont& base, int points) const;

    Desktop& d_;
    Screen* screen_;
    std::vector<Look> looks_;
    std::string background_;
    std::uint32_t backcolour_ = 0;
    double k_ = 1.0 / 15.0;  // logical pixels per twip
    QPointF origin_;
    QTimer blink_;
    bool blink_on_ = true;
    std::string pressed_;  // the widget the mouse went down on
    std::map<int, std::string> keys_down_;  // game keys held down, and their widgets
    // What is drawn of each widget (looks_) may lag the model under calmer
    // flashing: hold_ says when, hold_timer_ draws the latest state then.
    FlashHold hold_;
    QTimer hold_timer_;
    int drawn_changes_ = 0;
    std::map<std::string, QLineEdit*> edits_;
    struct LedCache {
        QString key;
        QPixmap pixmap;
    };
    std::map<std::string, LedCache> led_cache_;
    bool painted_ = false;
};

class ScreenWindow : public QMainWindow {
    Q_OBJECT
public:
    ScreenWindow(Desktop& d, Screen& s);
    ~ScreenWindow() override;
    Screen* screen() const { return screen_; }
    ScreenCanvas* canvas() const { return canvas_; }
    // The screen is gone: the window only waits to be deleted.
    void detach();
    // Caption, menu ticks, stay-on-top and the canvas, from the model.
    void refresh();
    // The window's size for the screen at 100 %.
    QSize natural_window_size() const;
    QAction* menu_action(const std::string& entry) const;

    // The menus' ticks that follow the desktop's own preferences.
    void refresh_desktop_entries();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void build_menus();
    // Radio groups, shortcuts and the desktop's own entries (cabinet_menu.cpp).
    void add_desktop_entries();
    // A game key: a button's key, or Escape on a side screen. True when used.
    bool game_key(QKeyEvent* e, bool down);

    Desktop& d_;
    Screen* screen_;
    ScreenCanvas* canvas_;
    std::map<std::string, QAction*> actions_;
    QSlider* volume_slider_ = nullptr;
    std::string caption_;
    bool topmost_ = false;
};

}  // namespace scorvix::desktop
