// The small preferences dialog: a key for every cabinet and board button,
// the volume and calmer flashing. OK keeps the choices, Cancel drops them.
#pragma once
#include <QDialog>
#include <QPushButton>
#include <map>
#include <string>

#include "desktop/preferences.h"

class QCheckBox;
class QLabel;
class QSlider;

namespace scorvix::desktop {

// A button that shows a key and, once clicked, takes the next key pressed.
class KeyCaptureButton : public QPushButton {
    Q_OBJECT
public:
    explicit KeyCaptureButton(QWidget* parent = nullptr);
    int key() const { return key_; }
    void set_key(int key);
    bool capturing() const { return capturing_; }

signals:
    void key_changed(int key);
    void refused(const QString& why);

protected:
    bool event(QEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void show_key();
    int key_ = 0;
    bool capturing_ = false;
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(const Preferences& now, QWidget* parent = nullptr);
    Preferences current() const;
    KeyCaptureButton* key_button(const char* id) const;

signals:
    void chosen(const Preferences& p);

public slots:
    void accept() override;

private:
    void show_prefs(const Preferences& p);

    Preferences base_;
    std::map<std::string, KeyCaptureButton*> keys_;
    QSlider* volume_ = nullptr;
    QCheckBox* calm_ = nullptr;
    QLabel* note_ = nullptr;
};

}  // namespace scorvix::desktop
