// The name part the sound fields show.
#include <QtTest>

#include "settings/settings_dialog_text.h"

using namespace tumbix;

class TestSettingsDialogText : public QObject {
    Q_OBJECT

  private slots:
    void fileNamePart_data();
    void fileNamePart();
};

// Each row pairs a path with the name part FileNamePart must return; the rows under _WIN32 differ
// because only there are a backslash and a drive prefix separators.
void TestSettingsDialogText::fileNamePart_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("standard") << "Standard"
                              << "Standard";
    QTest::newRow("full path") << "/home/me/sounds/pop.wav"
                               << "pop.wav";
    QTest::newRow("japanese name") << "/音/消し.wav"
                                   << "消し.wav";
    // A path ending in a separator has an empty name part, just as the empty path does.
    QTest::newRow("ends in a separator") << "/home/me/"
                                         << "";
    QTest::newRow("empty") << ""
                           << "";
#ifdef _WIN32
    QTest::newRow("drive and backslashes") << "C:\\snd\\pop.wav"
                                           << "pop.wav";
    QTest::newRow("drive only") << "C:pop.wav"
                                << "pop.wav";
#else
    QTest::newRow("backslash is part of a name here") << "/x/a\\b.wav"
                                                      << "a\\b.wav";
#endif
}

void TestSettingsDialogText::fileNamePart() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    // The path goes to std::string and back, so the Japanese row also checks that a multibyte name
    // part comes back whole.
    QCOMPARE(QString::fromStdString(FileNamePart(path.toStdString())), name);
}

QTEST_MAIN(TestSettingsDialogText)
#include "tst_settings_dialog_text.moc"
