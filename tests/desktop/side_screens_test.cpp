// The side screens on the real front end (offscreen platform): the name
// entry stays on top and takes the name typed into its field, Enter hands
// over to the table that hides the cabinet, and its exit button ends the
// program having written the table; the statistics boxes read but take no
// typing.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/desktop.h"
#include "desktop/screen_window.h"
#include "program_folder.h"
#include "runtime/game.h"

using namespace scorvix;
using namespace scorvix::desktop;

namespace {

// The line edits of a window: the one the player types in, and the others.
QList<QLineEdit*> edits(ScreenWindow* w) { return w->canvas()->findChildren<QLineEdit*>(); }

}  // namespace

class SideScreens : public QObject {
    Q_OBJECT
private slots:
    void a_high_score_is_named_shown_and_saved();
    void statistics_boxes_read_but_take_no_typing();
};

void SideScreens::a_high_score_is_named_shown_and_saved() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    Desktop d(dir.path());
    QSignalSpy exited(&d, &Desktop::exited);
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);

    d.game().state.bank = 42.0f;
    d.pick_menu(*d.game().main_window(), "emenu");
    ScreenWindow* entry = d.window_for("entername");
    QVERIFY(entry);
    QVERIFY(entry->isVisible());
    QVERIFY(entry->windowFlags() & Qt::WindowStaysOnTopHint);

    // "Name" is a caption; the field is the one that takes the focus
    QLineEdit* field = nullptr;
    for (QLineEdit* e : edits(entry)) {
        if (e->text() == QLatin1String("Name")) {
            QVERIFY(e->isReadOnly());
            QCOMPARE(e->focusPolicy(), Qt::NoFocus);
        } else {
            field = e;
        }
    }
    QVERIFY(field);
    QVERIFY(!field->isReadOnly());
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("ZED"));
    QCOMPARE(QString::fromStdString(d.game().find("entername")->widget("text1")->text), QStringLiteral("ZED"));
    QTest::keyClick(field, Qt::Key_Return);

    QTRY_VERIFY_WITH_TIMEOUT(!d.window_for("entername"), 2000);
    ScreenWindow* table = d.window_for("highscores");
    QVERIFY(table);
    QVERIFY(table->isVisible());
    QVERIFY(!d.window_for("main")->isVisible());
    QCOMPARE(d.game().state.hiscore_name[8], std::string("ZED            "));

    // the exit button writes the table and ends the program
    Widget* exit_button = d.game().find("highscores")->widget("Picture1");
    QVERIFY(exit_button->visible);
    const QPoint at = table->canvas()->map_rect(exit_button->geom).center();
    QTest::mousePress(table->canvas(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(exited.count(), 1);
    QVERIFY(!table->isVisible());
    QFile saved(dir.path() + "/hscore.dat");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("\"ZED            \""));
}

void SideScreens::statistics_boxes_read_but_take_no_typing() {
    QTemporaryDir dir;
    QVERIFY(fresh_copy(dir));
    Desktop d(dir.path());
    d.start();
    QTRY_VERIFY_WITH_TIMEOUT(d.window_for("main") && d.window_for("main")->isVisible(), 10000);
    d.pick_menu(*d.game().main_window(), "gstat");
    ScreenWindow* stats = d.window_for("statistics");
    QVERIFY(stats);
    const QList<QLineEdit*> boxes = edits(stats);
    QCOMPARE(boxes.size(), 10);
    bool found = false;
    for (QLineEdit* e : boxes) {
        QVERIFY(e->isReadOnly());
        if (e->text() == QLatin1String(" 100.00")) found = true;
    }
    QVERIFY2(found, "the money-in box shows 100.00");
}

QTEST_MAIN(SideScreens)
#include "side_screens_test.moc"
