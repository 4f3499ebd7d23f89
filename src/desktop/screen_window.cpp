/*
 * Draws one core Screen in a Qt window and turns mouse, key and menu input into calls on the
 * Desktop. ScreenCanvas maps the screen's twip coordinates onto its pixels at one uniform scale.
 * It keeps a Look snapshot per widget so it repaints only what changed, lets FlashHold delay
 * changes under calmer flashing, and overlays real line edits for text boxes. ScreenWindow holds
 * the canvas, builds menus from the screen's entries, sends bound keys to buttons and other keys
 * to the core, and leaves closing to the core. Because handlers such as press may unload the
 * screen, widgets are remembered by name and looked up again, and a detached window stops reaching
 * its screen.
 */
#include "desktop/screen_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <algorithm>

#include "desktop/desktop.h"
#include "desktop/image_store.h"
#include "desktop/key_bindings.h"
#include "desktop/led_font.h"

namespace scorvix::desktop {

namespace {

// Fifteen twips make one pixel at natural size, so a 9000×6750-twip screen is 600×450 pixels.
constexpr int kTwipsPerPixel = 15;

// Passing the explicit length keeps any embedded NUL bytes and needs no terminator.
QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// The heavy face of the text lamps: Arial Black when installed, else a bold sans.
const QFont& lamp_font() {
    // Built once, on first use, and shared by every canvas.
    static const QFont f = [] {
        const QStringList fams = QFontDatabase::families();
        QFont font;
        if (fams.contains(QStringLiteral("Arial Black"))) {
            font.setFamily(QStringLiteral("Arial Black"));
            font.setWeight(QFont::Black);
        } else {
            font.setFamily(fams.contains(QStringLiteral("DejaVu Sans")) ? QStringLiteral("DejaVu Sans")
                                                                        : QStringLiteral("Sans Serif"));
            font.setWeight(QFont::Bold);
        }
        return font;
    }();
    return f;
}

}  // namespace

// ---------------------------------------------------------------- canvas

ScreenCanvas::ScreenCanvas(Desktop& d, Screen& s, QWidget* parent) : QWidget(parent), d_(d), screen_(&s) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Sets the interval before the blink timer is ever started.
    update_blink_rate();
    connect(&blink_, &QTimer::timeout, this, [this] {
        blink_on_ = !blink_on_;
        refresh();  // a blinking line is drawn through the same holds as any change
    });
    hold_timer_.setSingleShot(true);
    // When a held change comes due, refresh runs again and admits it.
    connect(&hold_timer_, &QTimer::timeout, this, [this] { refresh(); });
    // The first layout uses the widget's size at construction; resizeEvent redoes it whenever the
    // size changes.
    layout_scale();
    refresh();
    update();
}

QSize ScreenCanvas::natural_size() const {
    if (!screen_) return {1, 1};
    // Rounded to the nearest pixel and never below 1: 9007 twips gives 600 pixels, 9008 gives 601.
    return {std::max(1, (screen_->width + kTwipsPerPixel / 2) / kTwipsPerPixel),
            std::max(1, (screen_->height + kTwipsPerPixel / 2) / kTwipsPerPixel)};
}

void ScreenCanvas::layout_scale() {
    const QSize n = natural_size();
    // The smaller ratio makes the whole screen fit: a 600×450 screen in an 800×450 canvas gets s =
    // 1, so origin x is (800 − 600) / 2 = 100 and k_ is 1/15.
    const double s = std::min(double(width()) / n.width(), double(height()) / n.height());
    // k_ converts twips straight to canvas pixels; a zero-sized canvas gives s = 0 and falls back
    // to scale 1.
    k_ = (s > 0 ? s : 1.0) / kTwipsPerPixel;
    // Keep the aspect ratio: the screen sits centred in the canvas.
    origin_ = QPointF((width() - n.width() * s) / 2.0, (height() - n.height() * s) / 2.0);
}

QRect ScreenCanvas::map_rect(const Rect& t) const {
    const int l = qRound(origin_.x() + t.left * k_);
    const int top = qRound(origin_.y() + t.top * k_);
    const int r = qRound(origin_.x() + (t.left + t.width) * k_);
    const int b = qRound(origin_.y() + (t.top + t.height) * k_);
    // Both edges are rounded on their own and the rectangle is made inclusive, so two widgets that
    // touch in twips share a pixel boundary with no gap and no overlap.
    return QRect(QPoint(l, top), QPoint(r - 1, b - 1));
}

QFont ScreenCanvas::scaled_font(const QFont& base, int points) const {
    QFont f = base;
    // A point is 20 twips.
    f.setPixelSize(std::max(1, qRound(points * 20 * k_)));
    return f;
}

void ScreenCanvas::update_blink_rate() {
    // Under calmer flashing a blinking line changes twice a second.
    blink_.setInterval(d_.prefs().calm_flashing ? 500 : 300);
}

ScreenCanvas::Look ScreenCanvas::look_of(const Widget& w) const {
    Look l;
    l.image = w.image;
    l.text = w.text;
    l.back = w.backcolour;
    l.fore = w.forecolour;
    l.colour = w.colour;
    l.visible = w.visible;
    l.blink = w.blink;
    // Only buttons and text boxes carry their enabled flag into the look; every other kind reads
    // as disabled.
    l.enabled = w.kind == WidgetKind::Button || w.kind == WidgetKind::TextBox ? w.enabled : false;
    l.left = w.geom.left;
    l.top = w.geom.top;
    l.width = w.geom.width;
    l.height = w.geom.height;
    l.font_size = w.font_size;
    // A blinking display line is lit only in the blink's on phase and everything else is always
    // lit, so each blink toggle changes the look and goes through the change path of refresh.
    l.lit = !(w.kind == WidgetKind::DisplayLine && w.blink) || blink_on_;
    return l;
}

void ScreenCanvas::refresh() {
    if (!screen_) return;
    const auto& widgets = screen_->widgets();
    bool any_blink = false;
    // A different widget count, background image or back colour throws away every snapshot: the
    // whole canvas repaints and the hold state restarts for the new set.
    if (looks_.size() != widgets.size() || background_ != screen_->background ||
        backcolour_ != screen_->backcolour) {
        looks_.clear();
        for (const auto& w : widgets) looks_.push_back(look_of(*w));
        hold_.reset(widgets.size());
        background_ = screen_->background;
        backcolour_ = screen_->backcolour;
        update();
    } else {
        const bool calm = d_.prefs().calm_flashing;
        const std::int64_t now = d_.display_ms();
        std::int64_t wake = FlashHold::kNever;
        for (std::size_t i = 0; i < widgets.size(); ++i) {
            Look l = look_of(*widgets[i]);
            if (l == looks_[i]) continue;
            // A change the hold refuses stays undrawn, and the earliest time any held widget comes
            // free is kept so the canvas wakes then.
            if (!hold_.admit(i, now, calm)) {
                const std::int64_t at = hold_.free_at(i);
                if (wake == FlashHold::kNever || at < wake) wake = at;
                continue;
            }
            const Look& was = looks_[i];
            // Both the old and the new rectangle are repainted, so a moved or resized widget
            // leaves no trail; the one-pixel margin covers rounding.
            QRect dirty = map_rect({was.left, was.top, was.width, was.height}) | map_rect(widgets[i]->geom);
            update(dirty.adjusted(-1, -1, 1, 1));
            looks_[i] = std::move(l);
            ++drawn_changes_;
        }
        if (wake != FlashHold::kNever) {
            // The wait is at least 1 ms, and a later refresh only brings the timer earlier, never
            // later.
            const int in = static_cast<int>(std::max<std::int64_t>(1, wake - now));
            if (!hold_timer_.isActive() || hold_timer_.remainingTime() > in) hold_timer_.start(in);
        }
    }
    // Only visible blinking display lines keep the blink timer running.
    for (const auto& w : widgets)
        if (w->kind == WidgetKind::DisplayLine && w->visible && w->blink) any_blink = true;
    // The blink timer only runs while a line blinks.
    if (any_blink && !blink_.isActive()) {
        // Starts in the lit phase, so a line that begins blinking shows at once.
        blink_on_ = true;
        blink_.start();
    } else if (!any_blink && blink_.isActive()) {
        blink_.stop();
        // A line that stops blinking is left lit, never dark.
        blink_on_ = true;
    }
    sync_edits();
}

void ScreenCanvas::sync_edits() {
    if (!screen_) return;
    for (const auto& wp : screen_->widgets()) {
        Widget& w = *wp;
        if (w.kind != WidgetKind::TextBox) continue;
        // One edit per text-box name, created on first sight and reused on later refreshes; the
        // reference lets a new edit go straight into the map.
        QLineEdit*& e = edits_[w.name];
        if (!e) {
            e = new QLineEdit(this);
            e->setFrame(true);
            Screen* s = screen_;
            Widget* wptr = &w;
            // The lambdas capture the screen they were made for and act only while the canvas
            // still shows it, so edits left over from an unloaded screen send nothing.
            connect(e, &QLineEdit::textEdited, this, [this, s, wptr](const QString& t) {
                if (screen_ == s) d_.typed(*s, *wptr, t.toStdString());
            });
            connect(e, &QLineEdit::returnPressed, this, [this, s] {
                // Return reaches the core as key code 13, the same code keyPressEvent sends for
                // Enter.
                if (screen_ == s) d_.key(*s, 13);
            });
        }
        e->setGeometry(map_rect(w.geom));
        QFont f = scaled_font(font(), w.font_size > 0 ? w.font_size : 10);
        // Font and text are set only when they differ, so a refresh does not reset the cursor or
        // selection while the player types.
        if (e->font() != f) e->setFont(f);
        const QString t = qs(w.text);
        if (e->text() != t) e->setText(t);
        // A disarmed box still reads clearly; it only takes no typing and no focus.
        e->setReadOnly(!w.enabled);
        e->setFocusPolicy(w.enabled ? Qt::StrongFocus : Qt::NoFocus);
        e->setVisible(w.visible);
        // Focus moves to the box only while its window is active, so a refresh never pulls focus
        // away from another window.
        if (w.enabled && w.visible && screen_->shown && !e->hasFocus() && window()->isActiveWindow()) {
            e->setFocus();
            // A field holding only blanks is replaced by the first key typed.
            if (e->text().trimmed().isEmpty()) e->selectAll();
        }
    }
}

void ScreenCanvas::resizeEvent(QResizeEvent*) {
    layout_scale();
    // The cached LED pixmaps were rendered for the old size and must be built again.
    led_cache_.clear();
    sync_edits();
    update();
}

void ScreenCanvas::changeEvent(QEvent* e) {
    // A message box that opened on a press takes the mouse-up with it: the
    // button no longer looks held down.
    // So do keys held down (their key-up goes to the box).
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && (!pressed_.empty() || !keys_down_.empty())) {
        pressed_.clear();
        keys_down_.clear();
        update();
    }
    QWidget::changeEvent(e);
}

Widget* ScreenCanvas::widget_at(QPoint pos) const {
    if (!screen_) return nullptr;
    const auto& widgets = screen_->widgets();
    // The last created widget lies on top.
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
        if ((*it)->visible && map_rect((*it)->geom).contains(pos)) return it->get();
    return nullptr;
}

void ScreenCanvas::mousePressEvent(QMouseEvent* e) {
    if (!screen_ || e->button() != Qt::LeftButton) return;
    Widget* w = widget_at(e->position().toPoint());
    if (!w) return;
    // Remembered by name, not by pointer, because the press may unload the screen; the release
    // looks the widget up again.
    pressed_ = w->name;
    if (w->kind == WidgetKind::Button) update(map_rect(w->geom));
    d_.press(*screen_, *w);  // may unload this screen
}

void ScreenCanvas::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || pressed_.empty()) return;
    // Cleared first, so each press is released at most once even if the lookup below fails.
    const std::string name = std::exchange(pressed_, {});
    // If the screen was unloaded or the widget is gone, the release is dropped.
    if (!screen_) return;
    Widget* w = screen_->widget(name);
    if (!w) return;
    if (w->kind == WidgetKind::Button) update(map_rect(w->geom));
    d_.release(*screen_, *w);
}

void ScreenCanvas::key_down(int key, Widget& w) {
    // Each key remembers the widget it pressed, so its key-up releases that widget even if the
    // bindings change meanwhile.
    keys_down_[key] = w.name;
    if (w.kind == WidgetKind::Button) update(map_rect(w.geom));
    d_.press(*screen_, w);  // may unload this screen
}

bool ScreenCanvas::key_up(int key) {
    auto it = keys_down_.find(key);
    // False tells game_key this was no game key, so the window's default handling runs.
    if (it == keys_down_.end()) return false;
    const std::string name = std::move(it->second);
    keys_down_.erase(it);
    if (!screen_) return true;
    Widget* w = screen_->widget(name);
    if (!w) return true;
    if (w->kind == WidgetKind::Button) update(map_rect(w->geom));
    d_.release(*screen_, *w);
    return true;
}

std::string ScreenCanvas::drawn_image(std::string_view widget) const {
    if (!screen_) return {};
    const auto& widgets = screen_->widgets();
    // Reports the image last drawn, which under calmer flashing can lag behind the model's.
    for (std::size_t i = 0; i < widgets.size() && i < looks_.size(); ++i)
        if (widgets[i]->name == widget) return looks_[i].image;
    return {};
}

bool ScreenCanvas::held_down(const std::string& widget) const {
    if (pressed_ == widget) return true;
    for (const auto& [key, name] : keys_down_)
        if (name == widget) return true;
    return false;
}

// A button's tooltip names its key.
bool ScreenCanvas::event(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QWidget::event(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const Widget* w = widget_at(help->pos());
    QString tip;
    if (w && screen_) {
        // Bound buttons show their binding's label and key; a side screen's back button shows Esc,
        // with its caption stripped of the mnemonic ampersand.
        if (const KeyButton* b = d_.prefs().keys.binding_of(screen_->name(), w->name))
            tip = QStringLiteral("%1 (key: %2)").arg(QString::fromLatin1(b->label), key_name(d_.prefs().keys.key_of(b->id)));
        else if (const char* back = back_button(screen_->name()); back && w->name == back)
            tip = QStringLiteral("%1 (key: Esc)")
                      .arg(w->kind == WidgetKind::Button ? qs(w->text).remove('&') : QStringLiteral("Back"));
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        // With no tip, the event is ignored so Qt treats it as unhandled; returning true still
        // skips the base handling.
        e->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, map_rect(w->geom));
    }
    return true;
}

void ScreenCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (!screen_) {
        p.fillRect(e->rect(), Qt::black);
        return;
    }
    const QRect area = map_rect({0, 0, screen_->width, screen_->height});
    // Letterbox bands beside a screen kept at its aspect ratio.
    const QRegion bands = QRegion(e->rect()) - QRegion(area);
    for (const QRect& r : bands) p.fillRect(r, Qt::black);
    // A background image is drawn only when the store has its file; otherwise the plain back
    // colour fills the screen.
    if (!screen_->background.empty() && !d_.images().missing(qs(screen_->background)))
        paint_picture(p, screen_->background, area);
    else
        p.fillRect(area, colour_value(screen_->backcolour));
    // Widgets as last drawn (calmer flashing may hold them a moment behind the model).
    const auto& widgets = screen_->widgets();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = *widgets[i];
        // Widgets with no snapshot yet fall back to their live look.
        const Look l = i < looks_.size() ? looks_[i] : look_of(w);
        // Text boxes are child line edits and paint themselves.
        if (!l.visible || w.kind == WidgetKind::TextBox) continue;
        const QRect r = map_rect({l.left, l.top, l.width, l.height});
        if (!r.intersects(e->rect())) continue;
        paint_widget(p, w, l, r);
    }
    if (!painted_) {
        painted_ = true;
        // Reported to the desktop once, on the first paint that has a screen.
        d_.frame_painted();
    }
}

void ScreenCanvas::paint_picture(QPainter& p, const std::string& image, const QRect& r) {
    if (image.empty() || r.isEmpty()) return;
    const QString name = qs(image);
    const qreal dpr = devicePixelRatioF();
    // The pixmap is requested at device pixels so high-DPI displays stay sharp; drawPixmap then
    // fits it into r.
    const QSize dev(qRound(r.width() * dpr), qRound(r.height() * dpr));
    QPixmap pm = d_.images().pixmap(name, dev);
    if (!pm.isNull()) {
        p.drawPixmap(r, pm, pm.rect());
        return;
    }
    // A missing file: a grey box that names the image.
    p.save();
    p.fillRect(r, QColor(128, 128, 128));
    p.setPen(QColor(60, 60, 60));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(Qt::white);
    QFont f = font();
    f.setPixelSize(std::clamp(r.height() / 4, 8, 14));
    p.setFont(f);
    p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWrapAnywhere, name);
    p.restore();
}

void ScreenCanvas::paint_display_line(QPainter& p, const Widget& w, const Look& l, const QRect& r) {
    const qreal dpr = devicePixelRatioF();
    const QSize dev(qRound(r.width() * dpr), qRound(r.height() * dpr));
    const int cells = led_cells(l.width, l.height);
    // The key covers everything that changes the rendering (text, colour, lit phase and device
    // size), with a NUL separating the free text from the rest, so an unchanged line reuses its
    // pixmap.
    const QString key = qs(l.text) + QChar(0) + QString::number(l.colour) + QChar(l.lit ? '1' : '0') +
                        QString::number(dev.width()) + 'x' + QString::number(dev.height());
    LedCache& c = led_cache_[w.name];
    if (c.key != key || c.pixmap.isNull()) {
        c.pixmap = render_led_line(l.text, colour_value(l.colour), l.lit, cells, dev);
        c.key = key;
    }
    p.drawPixmap(r, c.pixmap, c.pixmap.rect());
}

void ScreenCanvas::paint_widget(QPainter& p, const Widget& w, const Look& l, const QRect& r) {
    switch (w.kind) {
    case WidgetKind::Picture:
        paint_picture(p, l.image, r);
        break;
    case WidgetKind::DisplayLine:
        paint_display_line(p, w, l, r);
        break;
    case WidgetKind::TextLamp: {
        p.fillRect(r, colour_value(l.back));
        // A lamp lens: a soft sheen at the top and a dark rim that keeps
        // neighbouring squares apart.
        QLinearGradient sheen(r.topLeft(), r.bottomLeft());
        sheen.setColorAt(0, QColor(255, 255, 255, 70));
        sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
        sheen.setColorAt(1, QColor(0, 0, 0, 60));
        p.fillRect(r, sheen);
        // The rim grows with the lamp, one pixel per 24 pixels of height, and is never thinner
        // than one.
        const int rim = std::max(1, r.height() / 24);
        p.setPen(QPen(QColor(40, 0, 0), rim));
        p.setBrush(Qt::NoBrush);
        // Inset by half the pen width, so the whole stroke stays inside r.
        p.drawRect(QRectF(r).adjusted(rim / 2.0, rim / 2.0, -rim / 2.0, -rim / 2.0));
        p.setPen(colour_value(l.fore));
        p.setFont(scaled_font(lamp_font(), l.font_size > 0 ? l.font_size : 12));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, qs(l.text));
        break;
    }
    case WidgetKind::Label: {
        if (!w.transparent) p.fillRect(r, colour_value(l.back));
        p.setPen(colour_value(l.fore));
        const int points = l.font_size > 0 ? l.font_size : 8;
        // Headings in the machine's heavy face, smaller print in the desktop's.
        p.setFont(scaled_font(points >= 14 ? lamp_font() : font(), points));
        // An align of 2 centres, 1 right-aligns, and any other value left-aligns.
        const Qt::Alignment h = w.align == 2 ? Qt::AlignHCenter : w.align == 1 ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(r, h | Qt::AlignTop | Qt::TextWordWrap, qs(l.text));
        break;
    }
    case WidgetKind::Button: {
        QStyleOptionButton opt;
        opt.initFrom(this);
        opt.rect = r;
        opt.text = qs(l.text);
        opt.state = QStyle::State_None;
        if (l.enabled) opt.state |= QStyle::State_Enabled;
        // A button held by the mouse or by a key draws sunken.
        opt.state |= held_down(w.name) ? QStyle::State_Sunken : QStyle::State_Raised;
        opt.palette = palette();
        const QFont f = scaled_font(font(), l.font_size > 0 ? l.font_size : 8);
        p.setFont(f);
        opt.fontMetrics = QFontMetrics(f);
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        break;
    }
    case WidgetKind::TextBox:
        break;  // a real line edit lies there
    }
}

// ---------------------------------------------------------------- window

ScreenWindow::ScreenWindow(Desktop& d, Screen& s) : QMainWindow(nullptr), d_(d), screen_(&s) {
    // Closing the window never deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    canvas_ = new ScreenCanvas(d, s, this);
    setCentralWidget(canvas_);
    // Screens without menus get no menu bar, so natural_window_size adds no height for one.
    if (!s.menus().empty()) build_menus();
    Qt::WindowFlags flags = Qt::Window;
    if (s.frameless) flags |= Qt::FramelessWindowHint;
    if (s.topmost) flags |= Qt::WindowStaysOnTopHint;
    // Remembered so refresh can tell when the core changes the flag.
    topmost_ = s.topmost;
    setWindowFlags(flags);
    caption_ = s.caption;
    setWindowTitle(qs(s.caption));
    const QSize n = natural_window_size();
    if (s.resizable) {
        // Half size still shows every lamp and word clearly.
        canvas_->setMinimumSize(canvas_->natural_size() / 2);
        resize(n);
    } else {
        setFixedSize(n);
    }
    refresh();
}

ScreenWindow::~ScreenWindow() = default;

QSize ScreenWindow::natural_window_size() const {
    QSize n = canvas_->natural_size();
    // The menu bar's height is added so the canvas itself gets its natural size.
    if (QMenuBar* mb = qobject_cast<QMenuBar*>(menuWidget())) n.rheight() += mb->sizeHint().height();
    return n;
}

void ScreenWindow::detach() {
    screen_ = nullptr;
    canvas_->detach();
    // Menu actions are disabled rather than removed; their lambdas also check screen_ before
    // acting.
    for (auto& [name, a] : actions_) a->setEnabled(false);
}

QAction* ScreenWindow::menu_action(const std::string& entry) const {
    auto it = actions_.find(entry);
    return it == actions_.end() ? nullptr : it->second;
}

void ScreenWindow::build_menus() {
    QMenuBar* bar = menuBar();
    for (const Menu& m : screen_->menus()) {
        QMenu* menu = bar->addMenu(qs(m.caption));
        menu->setObjectName(qs(m.name));
        for (const MenuEntry& e : m.entries) {
            if (e.separator()) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(qs(e.caption));
            a->setObjectName(qs(e.name));
            const std::string name = e.name;
            // The entry name is captured by value, and a detached window ignores the pick.
            connect(a, &QAction::triggered, this, [this, name] {
                if (screen_) d_.pick_menu(*screen_, name);
            });
            actions_[e.name] = a;
        }
    }
    if (screen_->main_window) add_desktop_entries();
}

void ScreenWindow::refresh() {
    if (!screen_) return;
    if (caption_ != screen_->caption) {
        caption_ = screen_->caption;
        setWindowTitle(qs(caption_));
    }
    for (const Menu& m : screen_->menus())
        for (const MenuEntry& e : m.entries) {
            auto it = actions_.find(e.name);
            if (it == actions_.end()) continue;
            QAction* a = it->second;
            // Only a ticked entry shows a tick mark; an option shows as a
            // radio item whether picked or not.
            if (!a->actionGroup() && a->isCheckable() != e.checked) a->setCheckable(e.checked);
            if (a->isChecked() != e.checked) a->setChecked(e.checked);
        }
    if (topmost_ != screen_->topmost) {
        topmost_ = screen_->topmost;
        const bool vis = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
        // Changing window flags hides the window, so it is shown again if it was visible.
        if (vis) show();
    }
    canvas_->refresh();
}

bool ScreenWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && screen_) d_.activated(*screen_);
    return QMainWindow::event(e);
}

void ScreenWindow::closeEvent(QCloseEvent* e) {
    // The core decides; a window never closes on its own.
    e->ignore();
    if (screen_) d_.close_requested(*screen_);
}

void ScreenWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::WindowStateChange) {
        // Only the visible main window reports changes to full screen.
        if (screen_ && screen_->main_window && isVisible()) d_.full_screen_changed(isFullScreen());
        refresh_desktop_entries();
    }
    QMainWindow::changeEvent(e);
}

bool ScreenWindow::game_key(QKeyEvent* e, bool down) {
    if (!screen_) return false;
    // Ctrl, Alt and Meta belong to the menus; Shift and the keypad do not matter.
    if (e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) return false;
    const int key = e->key();
    // Auto-repeat releases are ignored, so only the real key-up releases the button.
    if (!down) return !e->isAutoRepeat() && canvas_->key_up(key);
    Widget* w = nullptr;
    if (const KeyButton* b = d_.prefs().keys.button_for(screen_->name(), key))
        w = screen_->widget(b->widget);
    else if (const char* back = back_button(screen_->name()); back && key == Qt::Key_Escape)
        w = screen_->widget(back);  // Escape leaves a side screen as its back button does
    // Unbound keys fall through to keyPressEvent's own handling.
    if (!w) return false;
    // Holding a key down presses once, as holding the mouse button does; a
    // hidden button takes no key, as it takes no click.
    if (!e->isAutoRepeat() && w->visible) canvas_->key_down(key, *w);
    // Returns true even for repeats and hidden buttons, so such keys are swallowed rather than
    // reaching the core as typed characters.
    return true;
}

void ScreenWindow::keyReleaseEvent(QKeyEvent* e) {
    if (!game_key(e, false)) QMainWindow::keyReleaseEvent(e);
}

void ScreenWindow::keyPressEvent(QKeyEvent* e) {
    if (!screen_) return;
    if (game_key(e, true)) return;
    // (Not a held Escape that closed a side screen and now repeats here.)
    if (e->key() == Qt::Key_Escape && !e->isAutoRepeat() && screen_->main_window && isFullScreen()) {
        // Escape leaves full screen on the main window and never reaches the core as code 27.
        d_.set_full_screen(false);
        return;
    }
    // Alt and a letter presses the button whose caption marks that letter.
    if ((e->modifiers() & Qt::AltModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
        const QChar letter = QChar(e->key()).toLower();
        for (const auto& w : screen_->widgets()) {
            if (w->kind != WidgetKind::Button || !w->visible) continue;
            const QString t = qs(w->text);
            const int amp = t.indexOf('&');
            if (amp >= 0 && amp + 1 < t.size() && t[amp + 1].toLower() == letter) {
                Screen& s = *screen_;
                Widget& wd = *w;
                d_.press(s, wd);
                // The press may unload the screen or replace the widget, so the release is sent
                // only if the same widget is still there.
                if (screen_ && screen_->widget(wd.name) == &wd) d_.release(s, wd);
                return;
            }
        }
    }
    int code = 0;
    switch (e->key()) {
    case Qt::Key_Return:
    // Control keys map to their ASCII codes; any other key passes only a single printable ASCII
    // character, code 33 to 126.
    case Qt::Key_Enter: code = 13; break;
    case Qt::Key_Escape: code = 27; break;
    case Qt::Key_Backspace: code = 8; break;
    case Qt::Key_Space: code = 32; break;
    default:
        if (e->text().size() == 1 && e->text()[0].unicode() > 32 && e->text()[0].unicode() < 127)
            code = e->text()[0].unicode();
    }
    // Keys with no code, such as arrows and function keys, go to the base class.
    if (code) d_.key(*screen_, code);
    else QMainWindow::keyPressEvent(e);
}

}  // namespace scorvix::desktop
