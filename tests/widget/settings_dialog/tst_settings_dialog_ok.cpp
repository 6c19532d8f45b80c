// The settings dialog's way out: OK writing what the player changed as text and into the
// record, the design reloaded only when it changed, a failed write told in a message box, and
// every other way out writing nothing; the dialog is gone after each.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "settings/up_down_spinner.h"
#include "settings_dialog_fixture.h"

using namespace tumbix;

namespace {

// Finds an UpDownSpinner by object name, giving null when none has it.
UpDownSpinner* Spinner(QWidget* dialog, const char* name) {
    return dialog->findChild<UpDownSpinner*>(QString::fromLatin1(name));
}

// n runs from 1 to 9, matching record.Key[n - 1].
QComboBox* KeyList(QWidget* dialog, int n) {
    return dialog->findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
}

void ClickOk(QWidget* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>("okButton"), Qt::LeftButton);
}

// Changes every control away from the defaults, through the controls themselves.
void ChangeEverything(QWidget* dialog) {
    // Four steps up from the default width of 8; the wait goes up one step of 10, the odds down
    // one of 10, and the height is set straight to 30.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(Spinner(dialog, "widthSpinner")->UpButton(), Qt::LeftButton);  // 12
    }
    Spinner(dialog, "heightSpinner")->SetPosition(30);
    QTest::mouseClick(Spinner(dialog, "waitSpinner")->UpButton(), Qt::LeftButton);        // 210
    QTest::mouseClick(Spinner(dialog, "bombOddsSpinner")->DownButton(), Qt::LeftButton);  // 90
    // The second radio selects design 1, which differs from the default first design and so
    // triggers an image reload on OK.
    dialog->findChild<QWidget*>("designGroup")->findChildren<QRadioButton*>()[1]->click();
    // Each of these boxes starts checked, so one click turns it off.
    for (const char* check : {"nextCheck", "bombCheck", "soundCheck"}) {
        dialog->findChild<QCheckBox*>(check)->click();
    }
    for (int n = 1; n <= 9; ++n) {
        // (n + 1) % 5 gives 2, 3, 4, 0, 1, 2, 3, 4, 0 for lists 1 to 9.
        KeyList(dialog, n)->setCurrentIndex((n + 1) % 5);
    }
}

}  // namespace

class TestSettingsDialogOk : public QObject {
    Q_OBJECT

  private slots:
    void init() { fx.Fresh(); }

    void okWritesEveryValueAsTextAndIntoTheRecord();
    void okWithoutADesignChangeKeepsTheImages();
    void enterActivatesOk();
    void keyWithoutAnItemIsStoredAsMinusOne();
    void untouchedOptionsKeepWhatTheFileHolds();
    void failingStoreIsTold_data();
    void failingStoreIsTold();
    void otherWaysOutWriteNothing_data();
    void otherWaysOutWriteNothing();

  private:
    SettingsDialogFixture fx;
};

// GND starts as a path and is never touched, so the written value shows the record's own sound
// passing through to the file.
void TestSettingsDialogOk::okWritesEveryValueAsTextAndIntoTheRecord() {
    SettingsRecord record;
    record.GND = "/snd/thud.wav";
    QPointer<SettingsDialog> dialog = fx.Open(record);
    ChangeEverything(dialog);
    ClickOk(dialog);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    const QMap<QString, QString> conf = fx.ReadConf();
    // The map must equal the file exactly: every section and name, in their text form, and nothing
    // more.
    QMap<QString, QString> expected = {{"Setup/SizeX", "12"},
                                       {"Setup/SizeY", "30"},
                                       {"Setup/Wait", "210"},
                                       {"Game/Bmp", "1"},
                                       {"Game/Next", "0"},
                                       {"Game/Bomb", "0"},
                                       {"Game/Level", "90"},
                                       {"Sound/Enabeled", "0"},
                                       {"Sound/ERASE", "Standard"},
                                       {"Sound/BOM", "Standard"},
                                       {"Sound/GND", "/snd/thud.wav"}};
    for (int n = 1; n <= 9; ++n) {
        expected.insert(QStringLiteral("Key/Key%1").arg(n), QString::number((n + 1) % 5));
    }
    QCOMPARE(conf, expected);  // also: nothing else, such as the window position

    QCOMPARE(record.SizeX, 12);
    QCOMPARE(record.SizeY, 30);
    QCOMPARE(record.Wait, 210);
    QCOMPARE(record.Level, 90);
    QCOMPARE(record.Bmp, 1);
    QCOMPARE(record.Next, false);
    QCOMPARE(record.Bomb, false);
    QCOMPARE(record.Sound, false);
    QCOMPARE(record.GND, std::string("/snd/thud.wav"));
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(record.Key[n - 1], (n + 1) % 5);
    }
    // Exactly one reload, with the newly chosen design 1.
    QCOMPARE(fx.reloads, std::vector<int32_t>{1});
}

// The design is already 1 and only the width changes, so OK must not reload the images.
void TestSettingsDialogOk::okWithoutADesignChangeKeepsTheImages() {
    SettingsRecord record;
    record.Bmp = 1;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    Spinner(dialog, "widthSpinner")->SetPosition(20);
    ClickOk(dialog);
    QVERIFY(fx.reloads.empty());
    QCOMPARE(record.Bmp, 1);
    QCOMPARE(record.SizeX, 20);
    QCOMPARE(fx.ReadConf().value("Game/Bmp"), QStringLiteral("1"));
}

void TestSettingsDialogOk::enterActivatesOk() {
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    auto* height = dialog->findChild<QLineEdit*>("YEdit");
    // The page holding YEdit is made current so that the edit can take focus.
    dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(1);
    height->setFocus();
    // The Up key raises the height by one step, from 25 to 26, and Return then activates the
    // default OK button.
    QTest::keyClick(height, Qt::Key_Up);
    QTest::keyClick(height, Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(record.SizeY, 26);
    QCOMPARE(fx.ReadConf().value("Setup/SizeY"), QStringLiteral("26"));
}

void TestSettingsDialogOk::keyWithoutAnItemIsStoredAsMinusOne() {
    SettingsRecord record;
    // Key[3] is above the last item and Key[8] below the first; OK stores both as -1, while an
    // untouched key keeps its default.
    record.Key[3] = 6;
    record.Key[8] = -5;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    ClickOk(dialog);
    QCOMPARE(record.Key[3], -1);
    QCOMPARE(record.Key[8], -1);
    QCOMPARE(record.Key[0], kDefaultKeys[0]);
    const QMap<QString, QString> conf = fx.ReadConf();
    QCOMPARE(conf.value("Key/Key4"), QStringLiteral("-1"));
    QCOMPARE(conf.value("Key/Key9"), QStringLiteral("-1"));
}

// The store cannot be written even by root when its file's place is taken by a folder, or
// its folder's place by a file.
// Another instance saved Wait=250 after this one read Wait=400, and Level=9 was written by hand
// below the odds spinner's range: an OK that changes only the width keeps both as the file
// has them (the options it lacks are filled in), and so does an OK that changes nothing.
void TestSettingsDialogOk::untouchedOptionsKeepWhatTheFileHolds() {
    // The Kelpor folder is made so that the file can be written before the dialog exists.
    QDir().mkpath(fx.Home() + "/Kelpor");
    const auto write = [&](const char* text) {
        QFile file(fx.ConfPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("[Setup]\nWait=400\n[Game]\nLevel=9\n");
    SettingsRecord record;
    // The record is filled from the first contents: Wait 400 and Level 9.
    LoadOptions(fx.Store(), record);
    QCOMPARE(record.Level, 9);
    QPointer<SettingsDialog> dialog = fx.Open(record);
    // The file changes after the dialog has opened, as when another instance saves in between.
    write("[Setup]\nWait=250\n[Game]\nLevel=9\n");
    QTest::mouseClick(Spinner(dialog, "widthSpinner")->UpButton(), Qt::LeftButton);
    ClickOk(dialog);
    QMap<QString, QString> conf = fx.ReadConf();
    // Wait keeps the file's 250 rather than the record's 400; SizeX is 8 + 1 = 9, and Key1 is
    // written although the file lacked it.
    QCOMPARE(conf.value("Setup/Wait"), QStringLiteral("250"));
    QCOMPARE(conf.value("Game/Level"), QStringLiteral("9"));
    QCOMPARE(conf.value("Setup/SizeX"), QStringLiteral("9"));
    QCOMPARE(conf.value("Key/Key1"), QStringLiteral("2"));
    QCOMPARE(record.SizeX, 9);
    QCOMPARE(record.Level, 9);

    // A comment line and a different Wait; a second dialog is opened over the same record, and the
    // first stays owned by fx.
    write("; by hand\n[Setup]\nWait=300\nSizeX=9\n[Game]\nLevel=9\n");
    dialog = fx.Open(record);
    ClickOk(dialog);
    conf = fx.ReadConf();
    QCOMPARE(conf.value("Setup/Wait"), QStringLiteral("300"));
    QCOMPARE(conf.value("Game/Level"), QStringLiteral("9"));
}

void TestSettingsDialogOk::failingStoreIsTold_data() {
    QTest::addColumn<bool>("fileIsAFolder");
    QTest::newRow("file is a folder") << true;
    QTest::newRow("folder is a file") << false;
}

void TestSettingsDialogOk::failingStoreIsTold() {
    QFETCH(bool, fileIsAFolder);
    if (fileIsAFolder) {
        // The config file's own path becomes a folder, so it cannot be opened as a file.
        QVERIFY(QDir().mkpath(fx.ConfPath()));
    } else {
        // A plain file takes the place of the Kelpor folder; it is closed when blocker goes out of
        // scope.
        QFile blocker(fx.Home() + "/Kelpor");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    SettingsRecord record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    ChangeEverything(dialog);
    QString told;
    // The failure message box is captured and ended, so that OK does not wait on it.
    WhenShown<QMessageBox>(dialog, [&](QMessageBox* box) {
        told = box->text();
        box->accept();
    });
    ClickOk(dialog);
    QVERIFY(!dialog->isVisible());
    // A failed write still ends the dialog as Accepted.
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The player is told where they acted: the file was not written.
    QVERIFY2(told.startsWith(QStringLiteral("設定を保存できませんでした\n")), qPrintable(told));
    // The record takes the new options all the same, but the design stays as it was.
    QCOMPARE(record.SizeX, 12);
    QCOMPARE(record.Sound, false);
    QCOMPARE(record.Key[0], 2);
    // ChangeEverything chose design 1, yet Bmp stays 0 and no reload is asked for.
    QCOMPARE(record.Bmp, 0);
    QVERIFY(fx.reloads.empty());
    // The fallback -7 comes back because no SizeX could be stored.
    QCOMPARE(fx.Store().ReadInteger("Setup", "SizeX", -7), -7);
}

void TestSettingsDialogOk::otherWaysOutWriteNothing_data() {
    QTest::addColumn<QString>("before");  // what is changed first
    QTest::addColumn<QString>("way");     // how the dialog is left
    QTest::newRow("file chosen, Cancel") << "file"
                                         << "cancel";
    QTest::newRow("standard sounds, Escape") << "standard"
                                             << "escape";
    QTest::newRow("everything changed, close box") << "everything"
                                                   << "close";
}

void TestSettingsDialogOk::otherWaysOutWriteNothing() {
    QFETCH(QString, before);
    QFETCH(QString, way);
    // An empty sound file is created, so the chooser's pick exists.
    const QString sound = fx.Home() + "/pop.wav";
    QFile(sound).open(QIODevice::WriteOnly);
    SettingsRecord record;
    record.BOM = "/snd/boom.wav";
    // A copy of the record before the dialog, for the comparisons at the end.
    const SettingsRecord original = record;
    QPointer<SettingsDialog> dialog = fx.Open(record);
    if (before == "file") {
        dialog->soundFileDialog()->setOption(QFileDialog::DontUseNativeDialog);
        WhenShown<QFileDialog>(dialog, [sound](QFileDialog* chooser) {
            TypeFileName(chooser, sound);
            static_cast<QDialog*>(chooser)->accept();
        });
        dialog->findChild<QTabWidget*>("pages")->setCurrentIndex(2);
        QTest::mouseClick(dialog->findChild<QLineEdit*>("eraseSoundField"), Qt::LeftButton);
        // The chosen path is held by the dialog in native separators before the dialog is left.
        QCOMPARE(dialog->eraseSound(), QDir::toNativeSeparators(sound).toStdString());
    } else if (before == "standard") {
        dialog->findChild<QPushButton*>("standardSoundsButton")->click();
        QCOMPARE(dialog->bombSound(), std::string("Standard"));
    } else {
        ChangeEverything(dialog);
    }
    // Three ways out: the Cancel button, the Escape key, or closing the window.
    if (way == "cancel") {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    } else if (way == "escape") {
        QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
        dialog->close();
    }
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // The config file is never created by any of these ways out.
    QVERIFY(!QFile::exists(fx.ConfPath()));
    QVERIFY(fx.reloads.empty());
    QCOMPARE(record.ERASE, original.ERASE);
    QCOMPARE(record.BOM, original.BOM);
    QCOMPARE(record.SizeX, original.SizeX);
    QCOMPARE(record.Sound, original.Sound);
    QCOMPARE(record.Bmp, original.Bmp);
    // The key arrays are compared whole with ==.
    QVERIFY(record.Key == original.Key);
}

QTEST_MAIN(TestSettingsDialogOk)
#include "tst_settings_dialog_ok.moc"
