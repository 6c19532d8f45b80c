// UpDownSpinner: stepping by its increment inside its range without wrapping, arrow keys on the
// associated edit, and positions from outside the range.
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "settings/up_down_spinner.h"

using namespace tumbix;

class TestUpDownSpinner : public QObject {
    Q_OBJECT

  private slots:
    void steps_data();
    void steps();
    void arrowKeysOnTheEditStep();
    void disabledSpinnerIgnoresKeysAndButtons();
};

// Each row sets the spinner to start and clicks the up button clicks times, or the down button
// when clicks is negative. The position must stay inside [min, max]: 490 plus three steps of 10
// would be 520, so it stops at 500 and does not wrap to 0.
void TestUpDownSpinner::steps_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("clicks");  // > 0 up, < 0 down
    QTest::addColumn<int>("expected");
    QTest::newRow("chain pause up") << 0 << 500 << 10 << 200 << 3 << 230;
    QTest::newRow("stops at the top, no wrap") << 0 << 500 << 10 << 490 << 3 << 500;
    QTest::newRow("stops at the bottom, no wrap") << 21 << 50 << 1 << 22 << -5 << 21;
    QTest::newRow("bomb odds down") << 10 << 500 << 10 << 100 << -2 << 80;
    // With no clicks this row checks SetPosition alone: 100 lies above the range 1..80 and is held
    // at 80.
    QTest::newRow("start above the range") << 1 << 80 << 1 << 100 << 0 << 80;
    // 5 is first held at the minimum 21, so one click up gives 22.
    QTest::newRow("start below the range") << 21 << 50 << 1 << 5 << 1 << 22;
}

void TestUpDownSpinner::steps() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, step);
    QFETCH(int, start);
    QFETCH(int, clicks);
    QFETCH(int, expected);
    QWidget host;
    auto* edit = new QLineEdit(&host);
    auto* spinner = new UpDownSpinner(&host);
    spinner->SetRange(min, max);
    spinner->SetIncrement(step);
    spinner->SetAssociate(edit);
    // SetPosition comes after SetAssociate here and before it in the key test, so the edit's text
    // is checked for both orders.
    spinner->SetPosition(start);
    host.show();
    QToolButton* button = clicks > 0 ? spinner->UpButton() : spinner->DownButton();
    for (int i = 0; i < std::abs(clicks); ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(spinner->Position(), expected);
    QCOMPARE(edit->text(), QString::number(expected));
}

void TestUpDownSpinner::arrowKeysOnTheEditStep() {
    QWidget host;
    auto* edit = new QLineEdit(&host);
    edit->setReadOnly(true);
    auto* spinner = new UpDownSpinner(&host);
    spinner->SetRange(1, 80);
    spinner->SetPosition(8);
    spinner->SetAssociate(edit);
    // The edit already shows 8 although it was associated after the position was set, so
    // SetAssociate must write the current position into it.
    QCOMPARE(edit->text(), QStringLiteral("8"));
    host.show();
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Down);
    // No increment is set, so each arrow moves by one: 8 goes to 9, then 10, then back to 9.
    QCOMPARE(spinner->Position(), 9);
    QCOMPARE(edit->text(), QStringLiteral("9"));
    // Typing cannot change a read-only edit: the spinner stays the one way in.
    QTest::keyClicks(edit, "5");
    QCOMPARE(edit->text(), QStringLiteral("9"));
}

void TestUpDownSpinner::disabledSpinnerIgnoresKeysAndButtons() {
    QWidget host;
    auto* edit = new QLineEdit(&host);
    auto* spinner = new UpDownSpinner(&host);
    spinner->SetRange(10, 500);
    spinner->SetIncrement(10);
    spinner->SetPosition(100);
    spinner->SetAssociate(edit);
    host.show();
    spinner->setEnabled(false);
    QTest::mouseClick(spinner->UpButton(), Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_Up);
    // Neither the button click nor the Up key on the edit may move a disabled spinner off 100.
    QCOMPARE(spinner->Position(), 100);
}

QTEST_MAIN(TestUpDownSpinner)
#include "tst_up_down_spinner.moc"
