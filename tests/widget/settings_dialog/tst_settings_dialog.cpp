// The settings dialog on screen: the values it starts from, texts that fit, panels greying out,
// the sound file chooser with its missing-file warning, and the help command.
#include <sys/stat.h>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "settings/up_down_spinner.h"
#include "settings_dialog_fixture.h"
#include "widgets/etched_panel.h"

using namespace tumbix;

namespace {

// Looks a control up by object name anywhere below dialog, as findChild searches recursively by
// default; it gives null when no child has that name or the type does not match, and T defaults to
// QWidget when only the name matters.
template <class T = QWidget>
T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

// Gives the edit's text, or a "<missing name>" marker when no edit has that name, so a renamed
// control fails the QCOMPARE with a readable value instead of crashing on a null pointer.
QString EditText(QWidget* dialog, const char* name) {
    QLineEdit* edit = Child<QLineEdit>(dialog, name);
    return edit != nullptr ? edit->text() : QStringLiteral("<missing %1>").arg(name);
}

// Makes the parent folders and writes four bytes, so the path exists as a small regular file; the
// "huge" row of chooserOutcomes enlarges it afterwards.
void WriteFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("RIFF");
}

// Picks path in the chooser that comes up next, or cancels it when path is empty.
void ChooseInNextFileDialog(QObject* owner, const QString& path, bool* shown) {
    // The watch is tied to owner and ends with it; shown is set before acting, so a test can see
    // that a chooser came up even when it is only cancelled.
    WhenShown<QFileDialog>(owner, [path, shown](QFileDialog* chooser) {
        *shown = true;
        if (path.isEmpty()) {
            // An empty path stands for the player pressing Cancel: the chooser is rejected and
            // nothing is picked.
            chooser->reject();
            return;
        }
        TypeFileName(chooser, path);
        // The cast reaches QDialog's public accept; since accept is virtual, the call still runs
        // QFileDialog's own version, which takes the typed name as the selection.
        static_cast<QDialog*>(chooser)->accept();
    });
}

// Opens whatever the url handler is asked to open.
}  // namespace

// QtTest runs each private slot as a case, and init before each case and before each data row.
class TestSettingsDialog : public QObject {
    Q_OBJECT

  private slots:
    // Every case and every data row starts from a new temporary config home with zeroed counters,
    // and the previous case's dialogs are destroyed first.
    void init() { fx.Fresh(); }

    void firstStartShowsTheDefaults();
    void designedFormAndPages();
    void textsFitTheirControls();
    void unusualRecordValues();
    void panelsGreyOutAndKeepTheirValues_data();
    void panelsGreyOutAndKeepTheirValues();
    void chooserOutcomes_data();
    void chooserOutcomes();
    void standardSoundsButton();
    void helpButtonAsksForTheHelpText();

  private:
    SettingsDialogFixture fx;
};

// A default-constructed record yields an 8 by 25 board, a 200 pause, odds of 100, the first
// design, all three options on and standard sounds everywhere.
void TestSettingsDialog::firstStartShowsTheDefaults() {
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    QCOMPARE(EditText(dialog, "XEdit"), QStringLiteral("8"));
    QCOMPARE(EditText(dialog, "YEdit"), QStringLiteral("25"));
    // The record's chain pause, never the 150 the form was drawn with.
    QCOMPARE(EditText(dialog, "WaitB"), QStringLiteral("200"));
    QCOMPARE(EditText(dialog, "SEdit1"), QStringLiteral("100"));
    // The radios in child order: index 0 is the first design, index 1 the second and last.
    const auto radios = Child(dialog, "designGroup")->findChildren<QRadioButton*>();
    QCOMPARE(radios.size(), 2);
    QCOMPARE(radios[0]->text(), QStringLiteral("くだもの"));
    QVERIFY(radios[0]->isChecked());
    for (const char* check : {"nextCheck", "bombCheck", "soundCheck"}) {
        QVERIFY2(Child<QCheckBox>(dialog, check)->isChecked(), check);
    }
    for (const char* field : {"eraseSoundField", "bombSoundField", "landingSoundField"}) {
        QCOMPARE(EditText(dialog, field), QStringLiteral("Standard"));
    }
    QVERIFY(Child(dialog, "bombPanel")->isEnabled());
    QVERIFY(Child(dialog, "soundPanel")->isEnabled());
    const QStringList actions = {"速く落とす", "一気に落とす", "上回転", "下回転", "使わない"};
    // ComboBox1 to ComboBox9 show Key[0] to Key[8]; each offers the same five actions in this
    // order, with rows 15 pixels high.
    for (int n = 1; n <= 9; ++n) {
        auto* box = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
        QVERIFY(box != nullptr);
        QCOMPARE(box->currentIndex(), kDefaultKeys[n - 1]);
        QCOMPARE(box->count(), 5);
        QCOMPARE(box->view()->sizeHintForRow(0), 15);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(box->itemText(i), actions[i]);
        }
    }
    // Rejecting hides the dialog without writing anything; fx keeps owning the object until the
    // next Fresh.
    dialog->reject();
}

void TestSettingsDialog::designedFormAndPages() {
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("各種設定"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized away from 381 by 274.
    QCOMPARE(dialog->size(), QSize(381, 274));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    auto* pages = Child<QTabWidget>(dialog, "pages");
    QCOMPARE(pages->geometry(), QRect(11, 8, 265, 257));
    const QStringList titles = {"基本", "拡張", "サウンド", "キー1", "キー2"};
    QCOMPARE(pages->count(), titles.size());
    for (int i = 0; i < pages->count(); ++i) {
        QCOMPARE(pages->tabText(i), titles[i]);
    }
    QCOMPARE(pages->currentIndex(), 0);
    // The fixed lists cannot be opened and show the one fixed move.
    const struct {
        const char* name;
        const char* text;
    } fixed[] = {{"ComboBox10", "左移動"},
                 {"ComboBox11", "右移動"},
                 {"ComboBox12", "左移動"},
                 {"ComboBox13", "右移動"}};
    // ComboBox10 to ComboBox13 are disabled lists, each showing its single move.
    for (const auto& f : fixed) {
        auto* box = Child<QComboBox>(dialog, f.name);
        QVERIFY2(box != nullptr && !box->isEnabled(), f.name);
        QCOMPARE(box->currentText(), QString::fromUtf8(f.text));
    }
    auto* ok = Child<QPushButton>(dialog, "okButton");
    // The default button is the one Enter activates, which enterActivatesOk relies on.
    QVERIFY(ok->isDefault());
    QCOMPARE(Child<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("キャンセル"));
    // The chooser already exists as a member of the dialog before any sound field is clicked, so
    // its suffix and filters can be checked here.
    auto* chooser = dialog->soundFileDialog();
    QCOMPARE(chooser->defaultSuffix(), QStringLiteral("wav"));
    QCOMPARE(chooser->nameFilters(), QStringList{QStringLiteral("Waveファイル (*.wav)")});
    dialog->reject();
}

// Every text must be readable in the dialog's Japanese font: no control is narrower than its
// text needs, and nothing reaches past the edge of its page, panel or the dialog.
void TestSettingsDialog::textsFitTheirControls() {
    SettingsRecord record;
    // Wait and Level set to 500 give the spinner edits their longest text, so the width check
    // below covers the worst case.
    record.Wait = 500;  // the widest values the spinners can show
    record.Level = 500;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    auto* pages = Child<QTabWidget>(dialog, "pages");
    for (int page = 0; page < pages->count(); ++page) {
        // A tab's page gets its final geometry only once it is current and the events have been
        // processed; without this, pages never shown would be measured unlaid.
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        QWidget* sheet = pages->widget(page);
        QVERIFY2(sheet->height() >= 210, qPrintable(QString::number(sheet->height())));
        // The search is recursive, so controls inside panels are included; each one is measured
        // against its direct parent rather than against the page.
        for (QWidget* w : sheet->findChildren<QWidget*>()) {
            const QString what =
                pages->tabText(page) + ": " + w->metaObject()->className() + " " + w->objectName();
            // geometry() is in the parent's coordinates, so the parent's own area starts at 0,0.
            const QRect inParent(QPoint(0, 0), w->parentWidget()->size());
            // Only controls that carry text are checked for reaching past their parent.
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
                qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)) {
                QVERIFY2(inParent.contains(w->geometry()),
                         qPrintable(what + QStringLiteral(" at %1,%2 %3x%4 in %5x%6")
                                               .arg(w->x())
                                               .arg(w->y())
                                               .arg(w->width())
                                               .arg(w->height())
                                               .arg(inParent.width())
                                               .arg(inParent.height())));
            }
            // Line edits are left out here because their size hint does not follow their text;
            // they are measured separately below.
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QPushButton*>(w) ||
                qobject_cast<QComboBox*>(w)) {
                QVERIFY2(w->sizeHint().width() <= w->width(),
                         qPrintable(what + QStringLiteral(" needs %1").arg(w->sizeHint().width())));
            }
            // Edits placed directly on the page are skipped, and those named WName... may be
            // narrower than their text.
            if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->parentWidget() != sheet) {
                // As Qt lays out an edit's text: inside the frame, two pixels each side.
                const QMargins m = edit->textMargins();
                const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                // For example, text 20 pixels wide with no text margins and a 1-pixel frame needs
                // 20 + 4 + 0 + 0 + 2 = 26 pixels.
                const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 4 +
                                   m.left() + m.right() + 2 * frame;
                QVERIFY2(needed <= edit->width() || edit->objectName().startsWith("WName"),
                         qPrintable(what + QStringLiteral(" needs %1").arg(needed)));
            }
        }
    }
    // All five tabs show whole, side by side, with no scroll arrows.
    QTabBar* tabs = pages->tabBar();
    // right() is inclusive, so the last tab ends inside the widget only when it is strictly less
    // than the width.
    QVERIFY2(tabs->tabRect(pages->count() - 1).right() < pages->width(),
             qPrintable(QString::number(tabs->tabRect(pages->count() - 1).right())));
    for (int i = 0; i < pages->count(); ++i) {
        // The title is drawn inside the tab less its margins, and cut off where it is wider.
        const int margins = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        // The margin metric is fetched once for each tab; a title wider than the tab minus its
        // margins would be drawn cut off.
        QVERIFY(tabs->tabRect(i).width() - margins >=
                tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    }
    // The three buttons outside the tab pages get the same width check as the buttons inside them.
    for (const char* button : {"okButton", "cancelButton", "helpButton"}) {
        auto* b = Child<QPushButton>(dialog, button);
        QVERIFY2(b->sizeHint().width() <= b->width(), button);
    }
    dialog->reject();
}

// Values the dialog cannot offer: spinners show their nearest end, the design its last item,
// a key code without an item an empty list.
void TestSettingsDialog::unusualRecordValues() {
    // Each value is outside what a control can show: SizeX 100 lands on the top end 80, SizeY 5 on
    // the bottom end 21, Wait -3 on 0, and Bmp 7 on the second radio; Key[0] -1 and Key[2] 6 have
    // no list item.
    SettingsRecord record;
    record.SizeX = 100;
    record.SizeY = 5;
    record.Wait = -3;
    record.Bmp = 7;
    record.Key[0] = -1;
    record.Key[2] = 6;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    QCOMPARE(EditText(dialog, "XEdit"), QStringLiteral("80"));
    QCOMPARE(EditText(dialog, "YEdit"), QStringLiteral("21"));
    QCOMPARE(EditText(dialog, "WaitB"), QStringLiteral("0"));
    QVERIFY(Child(dialog, "designGroup")->findChildren<QRadioButton*>()[1]->isChecked());
    for (const char* name : {"ComboBox1", "ComboBox3"}) {
        auto* box = Child<QComboBox>(dialog, name);
        // Index -1 is QComboBox's state of no selection, and it comes with empty text.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
    }
    dialog->reject();
}

// Each row names a check box, the panel it controls, the page both sit on, and the controls inside
// the panel that must grey out with it.
void TestSettingsDialog::panelsGreyOutAndKeepTheirValues_data() {
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("controls");
    QTest::newRow("sound") << "soundCheck"
                           << "soundPanel" << 2
                           << QStringList{"Label1",
                                          "eraseSoundField",
                                          "Label2",
                                          "bombSoundField",
                                          "Label13",
                                          "landingSoundField",
                                          "standardSoundsButton"};
    QTest::newRow("bombs") << "bombCheck"
                           << "bombPanel" << 0
                           << QStringList{"SEdit1", "bombOddsSpinner", "Label14"};
}

// The box is unchecked, checked again and unchecked once more; the line-edit texts must not
// change, and OK must save the greyed values.
void TestSettingsDialog::panelsGreyOutAndKeepTheirValues() {
    QFETCH(QString, check);
    QFETCH(QString, panel);
    QFETCH(int, page);
    QFETCH(QStringList, controls);
    // A non-default odds value and erase path make it visible whether greying clears them; the
    // sound file does not need to exist.
    SettingsRecord record;
    record.Level = 250;
    record.ERASE = (fx.Home() + "/sounds/pop.wav").toStdString();
    QPointer<SettingsDialog> dialog = fx.Open(record);
    // The page is made current so that the check box is visible and can take the mouse click.
    dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(page);
    auto* box = dialog->findChild<QCheckBox*>(check);
    // Only the listed controls that are line edits add a text; labels and buttons are passed over.
    auto texts = [&] {
        QStringList t;
        for (const QString& name : controls) {
            if (auto* edit = dialog->findChild<QLineEdit*>(name)) {
                t << edit->text();
            }
        }
        return t;
    };
    const QStringList before = texts();
    // Clicks six pixels in from the left, at half height, on the indicator rather than on the
    // widget's centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QVERIFY(!box->isChecked());
    QVERIFY(!dialog->findChild<QWidget*>(panel)->isEnabled());
    for (const QString& name : controls) {
        QVERIFY2(!dialog->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    }
    QCOMPARE(texts(), before);

    if (controls.contains("eraseSoundField")) {  // a greyed file field opens no chooser
        bool chooserShown = false;
        // If the click opened a chooser, the poll would fire in the chooser's own event loop, set
        // the flag and cancel it; a disabled field gets no click.
        ChooseInNextFileDialog(dialog, {}, &chooserShown);
        QTest::mouseClick(dialog->findChild<QLineEdit*>("eraseSoundField"), Qt::LeftButton);
        QVERIFY(!chooserShown);
    }

    // Checking the box again enables every control, and the texts shown are still the ones from
    // before.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    for (const QString& name : controls) {
        QVERIFY2(dialog->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    }
    QCOMPARE(texts(), before);

    // Greyed values are saved all the same.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // OK is pressed with the box unchecked, so the record is saved while the panel is grey.
    QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
    QCOMPARE(record.Level, 250);
    QCOMPARE(record.ERASE, (fx.Home() + "/sounds/pop.wav").toStdString());
    // The row decides which option was switched off; the other one keeps its default.
    QCOMPARE(check == "soundCheck" ? record.Sound : record.Bomb, false);
    // The stored file also holds the greyed odds, in its text form "250".
    QCOMPARE(fx.ReadConf().value("Game/Level"), QStringLiteral("250"));
}

// Each row gives the sound field clicked, the name typed into the chooser, what exists at that
// path, and the field's text afterwards.
void TestSettingsDialog::chooserOutcomes_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pick");   // relative to the temporary home; empty: cancel
    QTest::addColumn<QString>("kind");   // what is there: file, none, pipe, huge (over 16 MB)
    QTest::addColumn<QString>("shown");  // the field's text afterwards
    QTest::newRow("erase") << "eraseSoundField"
                           << "a/pop.wav"
                           << "file"
                           << "pop.wav";
    QTest::newRow("bomb") << "bombSoundField"
                          << "b/boom.wav"
                          << "file"
                          << "boom.wav";
    QTest::newRow("landing") << "landingSoundField"
                             << "c/thud.wav"
                             << "file"
                             << "thud.wav";
    // The chooser's default suffix turns a/nothing into a/nothing.wav, which is never created.
    QTest::newRow("missing, suffix added") << "bombSoundField"
                                           << "a/nothing"
                                           << "none"
                                           << "Standard";
    QTest::newRow("cancelled") << "eraseSoundField"
                               << ""
                               << "none"
                               << "Standard";
    // Not what the game can play: counted as missing, as at start-up and before playing.
    QTest::newRow("a pipe") << "eraseSoundField"
                            << "a/pipe.wav"
                            << "pipe"
                            << "Standard";
    QTest::newRow("over 16 MB") << "landingSoundField"
                                << "a/huge.wav"
                                << "huge"
                                << "Standard";
}

// The row's path is prepared on disk, the field is clicked, a watch answers the chooser and
// possibly a warning box, and then the three pending sounds, the beeps and the warning are
// compared.
void TestSettingsDialog::chooserOutcomes() {
    QFETCH(QString, field);
    QFETCH(QString, pick);
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    // An empty pick stays empty so that ChooseInNextFileDialog cancels; any other pick becomes an
    // absolute path in the temporary home.
    const QString path = pick.isEmpty() ? QString() : fx.Home() + "/" + pick;
    const bool exists = kind == "file";
    // Folder a is made for every row, so the pipe, the huge file and the missing name all sit in a
    // folder that exists.
    QDir().mkpath(fx.Home() + "/a");
    if (exists) {
        WriteFile(path);
    } else if (kind == "pipe") {
        // A named pipe, with owner-only permissions, is a path that exists but is not a regular
        // file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "huge") {
        WriteFile(path);
        // 16 << 20 is 16777216, so the file becomes 16777217 bytes, one byte over 16 MB.
        QVERIFY(QFile::resize(path, (qint64{16} << 20) + 1));
    }
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    // The Qt chooser is used instead of the platform's own dialog, so that its fileNameEdit child
    // exists for TypeFileName.
    dialog->soundFileDialog()->setOption(QFileDialog::DontUseNativeDialog);
    dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);

    bool chooserShown = false;
    QString warning;
    QString warningTitle;
    ChooseInNextFileDialog(dialog, path, &chooserShown);
    // A warning is awaited only when a name was given but no playable file is there; a cancel must
    // show none.
    if (!pick.isEmpty() && !exists) {
        WhenShown<QMessageBox>(dialog, [&](QMessageBox* box) {
            warning = box->text();
            warningTitle = box->windowTitle();
            box->accept();
        });
    }
    auto* edit = dialog->findChild<QLineEdit*>(field);
    // The click opens the chooser, whose watch types the name or cancels; any warning box is then
    // ended by the second watch before the click returns.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(chooserShown);
    QCOMPARE(edit->text(), shown);

    // The dialog's three pending sound values, in the same order as the field names below.
    const std::string* files[] = {&dialog->eraseSound(), &dialog->bombSound(),
                                  &dialog->landingSound()};
    const int index =
        QStringList{"eraseSoundField", "bombSoundField", "landingSoundField"}.indexOf(field);
    for (int i = 0; i < 3; ++i) {
        // Only the clicked field takes the path, and only when the file is a regular one; all the
        // others stay "Standard".
        const bool chosen = i == index && exists;
        QCOMPARE(QString::fromStdString(*files[i]),
                 chosen ? QDir::toNativeSeparators(path) : QStringLiteral("Standard"));
    }
    const bool missing = !pick.isEmpty() && !exists;
    // Each missing pick beeps once, through the hook that counts into fx.beeps.
    QCOMPARE(fx.beeps, missing ? 1 : 0);
    QCOMPARE(warning, missing ? QStringLiteral("存在しないファイルです") : QString());
    QCOMPARE(warningTitle, missing ? QStringLiteral("警告") : QString());
    dialog->reject();
}

void TestSettingsDialog::standardSoundsButton() {
    SettingsRecord record;
    // Only GND starts as "Standard"; the other two fields show just the file name, as the two
    // checks below compare.
    record.ERASE = "/x/one.wav";
    record.BOM = "/x/two.wav";
    record.GND = "Standard";
    QPointer<SettingsDialog> dialog = fx.Open(record);
    QCOMPARE(dialog->findChild<QLineEdit*>("eraseSoundField")->text(), QStringLiteral("one.wav"));
    QCOMPARE(dialog->findChild<QLineEdit*>("bombSoundField")->text(), QStringLiteral("two.wav"));
    dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
    QTest::mouseClick(dialog->findChild<QPushButton*>("standardSoundsButton"), Qt::LeftButton);
    for (const char* field : {"eraseSoundField", "bombSoundField", "landingSoundField"}) {
        QCOMPARE(dialog->findChild<QLineEdit*>(field)->text(), QStringLiteral("Standard"));
    }
    QCOMPARE(dialog->eraseSound(), std::string("Standard"));
    QCOMPARE(dialog->bombSound(), std::string("Standard"));
    QCOMPARE(record.ERASE, std::string("/x/one.wav"));  // only OK copies it over
    dialog->reject();
}

// The Help button calls the ShowHelp hook once and leaves the dialog open.
void TestSettingsDialog::helpButtonAsksForTheHelpText() {
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    QTest::mouseClick(dialog->findChild<QPushButton*>("helpButton"), Qt::LeftButton);
    QCOMPARE(fx.helps, 1);
    QVERIFY(dialog->isVisible());  // help leaves the dialog open
    dialog->reject();
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
