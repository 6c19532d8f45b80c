// CenteredMessageDlg shown for real: caption, icon, buttons, result, placement and lifetime.
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "widgets/centered_message_box.h"

using namespace tumbix;

namespace {

// What a box looked like while it was open.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    QRect frame;
    // The help context given to CenteredMessageDlg is expected on the box as a dynamic property.
    QVariant helpContext;
    // A guarded pointer, so once the dialog has returned it shows whether the box was deleted.
    QPointer<QMessageBox> box;
};

// Waits for the modal box, records it, then lets `close` end it. Checks are made after the
// function has returned, so a failed check never leaves a box open.
void WhenBoxShows(Seen& seen, std::function<void(QMessageBox*)> close) {
    // The timer has no parent and deletes itself once it has found the box. It polls every 10 ms
    // because CenteredMessageDlg runs a modal loop and returns only after the box has closed.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &seen, close] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Between ticks there may be no modal widget yet, or one that is not yet shown, so the
        // timer keeps waiting.
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        // The timer is stopped before anything is recorded, so a later tick cannot record or close
        // the box a second time.
        poll->stop();
        poll->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.escapeButton = box->standardButton(box->escapeButton());
        seen.frame = box->frameGeometry();
        seen.helpContext = box->property("helpContext");
        seen.box = box;
        // close runs inside the modal loop; its key press or click is what lets CenteredMessageDlg
        // return.
        close(box);
    });
    poll->start(10);
}

void PressKey(QMessageBox* box, Qt::Key key) {
    QTest::keyClick(box, key);
}

}  // namespace

class TestCenteredMessageBox : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void customBoxHasTheApplicationTitleAndNoIcon();
    void warningBoxHasItsCaptionAndIcon();
    void resultOfAButtonBeyond16Bits();
    void boxIsCentredOverTheForm();
    void boxStaysInsideTheWorkArea();
    void boxIsDestroyedAndMadeAnewEachTime();
    void nullFormCentresOnTheScreen();
};

void TestCenteredMessageBox::initTestCase() {
    // As the program does before its first box.
    SetCustomMessageTitle(QStringLiteral("Tumbix"));
}

void TestCenteredMessageBox::customBoxHasTheApplicationTitleAndNoIcon() {
    QWidget form;
    form.setGeometry(100, 100, 300, 200);
    form.show();
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { PressKey(box, Qt::Key_Escape); });
    const ModalResult result = CenteredMessageDlg(&form, QStringLiteral("   GameOver!"),
                                                  MessageType::Custom, QMessageBox::Ok, 0);
    QCOMPARE(result, ModalResult::Ok);  // Escape closes with OK, the only button
    QCOMPARE(seen.title, QStringLiteral("Tumbix"));
    QCOMPARE(seen.text, QStringLiteral("   GameOver!"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.defaultButton, QMessageBox::Ok);
    QCOMPARE(seen.escapeButton, QMessageBox::Ok);
    QCOMPARE(seen.helpContext.toInt(), 0);
}

void TestCenteredMessageBox::warningBoxHasItsCaptionAndIcon() {
    QWidget form;
    form.show();
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { PressKey(box, Qt::Key_Return); });
    const ModalResult result = CenteredMessageDlg(&form, QStringLiteral("存在しないファイルです"),
                                                  MessageType::Warning, QMessageBox::Ok, 77);
    QCOMPARE(result, ModalResult::Ok);
    // A Warning box gets its own caption, not the custom title.
    QCOMPARE(seen.title, QStringLiteral("警告"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.helpContext.toInt(), 77);
}

// Qt's own value for No does not fit in 16 bits; the result must still tell it from none.
void TestCenteredMessageBox::resultOfAButtonBeyond16Bits() {
    QWidget form;
    form.show();
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    const ModalResult result =
        CenteredMessageDlg(&form, QStringLiteral("?"), MessageType::Confirmation,
                           QMessageBox::Yes | QMessageBox::No, 0);
    // Confirmation shows the Question icon, and a click on No must come back as ModalResult::No.
    QCOMPARE(result, ModalResult::No);
    QCOMPARE(seen.icon, QMessageBox::Question);
}

void TestCenteredMessageBox::boxIsCentredOverTheForm() {
    QWidget form;
    // The odd width and height make the centring halve an odd difference; the expected left and
    // top use the same integer division by 2.
    form.setGeometry(150, 120, 401, 301);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { box->accept(); });
    CenteredMessageDlg(&form, QStringLiteral("centre"), MessageType::Custom, QMessageBox::Ok, 0);
    const QRect f = form.frameGeometry();
    // For example, with a form frame 401 wide at x 150 and a box 200 wide, the left edge is (401 -
    // 200) / 2 + 150 = 250.
    QCOMPARE(seen.frame.left(), (f.width() - seen.frame.width()) / 2 + f.left());
    QCOMPARE(seen.frame.top(), (f.height() - seen.frame.height()) / 2 + f.top());
}

void TestCenteredMessageBox::boxStaysInsideTheWorkArea() {
    QWidget form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect work = form.screen()->availableGeometry();
    // A box centred on this form would cross the right and bottom edges of the work area, so it
    // must sit flush against them instead.
    form.move(work.right() - 20, work.bottom() - 20);  // mostly off the bottom right
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { box->accept(); });
    CenteredMessageDlg(&form, QStringLiteral("edge"), MessageType::Custom, QMessageBox::Ok, 0);
    QCOMPARE(seen.frame.right(), work.right());
    QCOMPARE(seen.frame.bottom(), work.bottom());

    // seen is reused here; WhenBoxShows overwrites every field, frame included.
    form.setGeometry(work.left() - 250, work.top() - 250, 100, 60);  // off the top left
    WhenBoxShows(seen, [](QMessageBox* box) { box->accept(); });
    CenteredMessageDlg(&form, QStringLiteral("edge"), MessageType::Custom, QMessageBox::Ok, 0);
    // Centred on this form, the box would start above and left of the work area, so it is pushed
    // to the area's top-left corner.
    QCOMPARE(seen.frame.topLeft(), work.topLeft());
}

void TestCenteredMessageBox::boxIsDestroyedAndMadeAnewEachTime() {
    QWidget form;
    form.show();
    Seen first;
    WhenBoxShows(first, [](QMessageBox* box) { box->accept(); });
    CenteredMessageDlg(&form, QStringLiteral("1"), MessageType::Custom, QMessageBox::Ok, 0);
    QVERIFY(first.title == QStringLiteral("Tumbix"));
    // The box is already gone when CenteredMessageDlg returns, so each call builds and deletes a
    // box of its own.
    QVERIFY(first.box.isNull());

    Seen second;
    WhenBoxShows(second, [](QMessageBox* box) { box->accept(); });
    CenteredMessageDlg(&form, QStringLiteral("2"), MessageType::Custom, QMessageBox::Ok, 0);
    QCOMPARE(second.text, QStringLiteral("2"));
    QVERIFY(second.box.isNull());
    QVERIFY(QApplication::topLevelWidgets().count() == 1);  // only the form is left
}

void TestCenteredMessageBox::nullFormCentresOnTheScreen() {
    Seen seen;
    WhenBoxShows(seen, [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    // With no form the box is centred on the primary screen's work area, and the CR LF in the text
    // comes out as a single LF.
    const ModalResult result = CenteredMessageDlg(nullptr, QStringLiteral("A\r\nB"),
                                                  MessageType::Information, QMessageBox::Ok, 0);
    QCOMPARE(result, ModalResult::Ok);
    QCOMPARE(seen.text, QStringLiteral("A\nB"));
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(seen.frame.left(), (work.width() - seen.frame.width()) / 2 + work.left());
}

QTEST_MAIN(TestCenteredMessageBox)
#include "tst_centered_message_box.moc"
