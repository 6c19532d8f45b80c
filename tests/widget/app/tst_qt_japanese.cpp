// Qt's own texts in Japanese: the sound-file chooser and the standard buttons of message
// boxes, once the program has installed Qt's Japanese translation; its own texts unchanged.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/startup/command_line.h"
#include "app/window/main_window.h"
#include "settings/settings_dialog.h"
#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        // One code unit at or above 0x3040 is enough, so a mixed text passes, while "OK" or an
        // empty text gives false.
        if (c.unicode() >= 0x3040) {  // kana and kanji
            return true;
        }
    }
    return false;
}

// The texts of the chooser's buttons and of its labels ("Look in:", "File name:", ...).
QStringList ChooserTexts(QFileDialog& chooser) {
    QStringList texts;
    for (auto* box : chooser.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            texts << button->text();
        }
    }
    for (auto* label : chooser.findChildren<QLabel*>()) {
        // Blank labels carry no text to translate and would fail HasJapanese, so they are left
        // out.
        if (!label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

}  // namespace

class TestQtJapanese : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void theSoundFileChooserSpeaksJapanese();
    void standardButtonsSpeakJapanese();
    void theProgramsOwnTextsStayAsTheyAre();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestQtJapanese::initTestCase() {
    config_ = std::make_unique<TempConfig>();
    QVERIFY2(InstallQtJapanese(*qApp),
             "qtbase_ja is not in Qt's translations folder "
             "(Debian: qt6-translations-l10n)");
}

void TestQtJapanese::theSoundFileChooserSpeaksJapanese() {
    auto window = ShowWindow();
    QStringList texts;
    // The chooser of the real settings dialog, as the sound page opens it.
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        QFileDialog* chooser = dialog->soundFileDialog();
        // A native chooser has no Qt child widgets, so the widget chooser is forced to give
        // ChooserTexts button boxes and labels to read.
        chooser->setOption(QFileDialog::DontUseNativeDialog);
        chooser->show();
        texts = ChooserTexts(*chooser);
        // Rejecting both the chooser and the dialog ends the dialog's loop, so Trigger returns and
        // the checks below run.
        chooser->reject();
        dialog->reject();
    });
    Trigger(*window, "Settings");
    // At least four texts are required, so a chooser with few or no texts cannot pass the loop
    // below with nothing checked.
    QVERIFY(texts.size() >= 4);
    for (const QString& text : texts) {
        QVERIFY2(HasJapanese(text), qPrintable(texts.join(" | ")));
    }
}

void TestQtJapanese::standardButtonsSpeakJapanese() {
    QMessageBox box;
    // These standard buttons take their texts from Qt's own translation, so each must hold
    // Japanese.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    for (QAbstractButton* button : box.buttons()) {
        QVERIFY2(HasJapanese(button->text()), qPrintable(button->text()));
    }
}

void TestQtJapanese::theProgramsOwnTextsStayAsTheyAre() {
    auto window = ShowWindow();
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        for (const char* name : {"okButton", "cancelButton", "helpButton"}) {
            buttons << dialog->findChild<QPushButton*>(name)->text();
        }
        dialog->reject();
    });
    Trigger(*window, "Settings");
    // The program's own texts must come out exactly as it sets them, Latin or Japanese, and not be
    // replaced by Qt's catalogue.
    QCOMPARE(buttons, (QStringList{"OK", "キャンセル", "ヘルプ"}));
}

TUMBIX_WINDOW_TEST_MAIN(TestQtJapanese)
#include "tst_qt_japanese.moc"
