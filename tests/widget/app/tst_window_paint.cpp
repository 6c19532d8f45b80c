// The full repaint of the well and the preview from the game's state: board cells, the
// falling piece and the next piece where the state shows them, black everywhere else.
#include <QTest>

#include "tests/widget/app/window_fixture.h"

using namespace tumbix;
using namespace tumbix::test;

namespace {

// Checks every square of the well against the board, with the piece at its place (or none).
void CheckWell(MainWindow& window, bool withPiece, const Piece& piece, PiecePosition at) {
    const Board& board = window.game().board();
    for (int y = 0; y < board.SizeY(); ++y) {
        for (int x = 0; x < board.SizeX(); ++x) {
            int k = board.GetCell(x, y);
            if (withPiece && x == at.x && y <= at.y && y > at.y - 3) {
                k = piece[static_cast<size_t>(at.y - y)];
            }
            QVERIFY2(WellSquare(window, x, y) == Tile(k),
                     qPrintable(QString("cell %1,%2 should show tile %3").arg(x).arg(y).arg(k)));
        }
    }
}

// The preview: the next piece in the middle column (top cell on top), or nothing at all.
void CheckPreview(MainWindow& window, bool withNext) {
    const Piece& next = window.game().queue().next;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(IsBlack(PreviewSquare(window, 0, i)));
        QVERIFY(IsBlack(PreviewSquare(window, 2, i)));
        if (withNext) {
            QVERIFY(PreviewSquare(window, 1, i) == Tile(next[static_cast<size_t>(2 - i)]));
        } else {
            QVERIFY(IsBlack(PreviewSquare(window, 1, i)));
        }
    }
}

// Changes the board behind the window's back, so that only a full repaint can show it: a
// cell appears and a drawn cell vanishes.
void ChangeBoardUnseen(MainWindow& window) {
    window.game().board().SetCell(0, 24, 7);
    window.game().board().SetCell(7, 24, 8);
}

}  // namespace

class TestWindowPaint : public QObject {
    Q_OBJECT

  private slots:
    void init() { config_ = std::make_unique<TempConfig>(); }
    void cleanup() { config_.reset(); }

    void pausedShowsBoardPieceAndNext_data();
    void pausedShowsBoardPieceAndNext();
    void idleAfterGameOverShowsFinalBoardOnly();
    void blockDesignForAnyNonZeroBmp();
    void exposeRepaints();
    void lowerBoxSurvivesTheWellsOwnRepaints();

  private:
    std::unique_ptr<TempConfig> config_;
};

void TestWindowPaint::pausedShowsBoardPieceAndNext_data() {
    QTest::addColumn<bool>("next");
    QTest::newRow("Next on") << true;
    QTest::newRow("Next off") << false;
}

void TestWindowPaint::pausedShowsBoardPieceAndNext() {
    QFETCH(bool, next);
    config_->Write(next ? "" : "[Game]\nNext=0\n");
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    CheckPreview(*window, next);  // the spawn drew it, or left it black

    QTest::keyClick(window->windowHandle(), Qt::Key_Space);  // a piece lies on the floor
    Trigger(*window, "Pause");
    window->game().board().SetCell(3, 24, 0);  // the landed piece's bottom cell vanishes
    ChangeBoardUnseen(*window);
    window->game().position() = {5, 12};  // the piece somewhere else, not drawn there yet
    window->game().queue().current = {1, 2, 3};
    window->FormPaint();

    CheckWell(*window, true, {1, 2, 3}, {5, 12});
    CheckPreview(*window, next);
}

void TestWindowPaint::idleAfterGameOverShowsFinalBoardOnly() {
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QCOMPARE(PlayToGameOver(*window), QStringList{"   GameOver!"});
    QCOMPARE(window->windowTitle(), Title(GameState::Idle));
    QCOMPARE(window->game().board().GetCell(3, 0), 1);  // the final board is kept

    ChangeBoardUnseen(*window);
    window->game().position() = {5, 12};  // where a piece would show if Idle drew one
    window->FormPaint();
    CheckWell(*window, false, {}, {});
    CheckPreview(*window, false);
}

void TestWindowPaint::blockDesignForAnyNonZeroBmp() {
    config_->Write("[Game]\nBmp=2\n");
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    window->game().board().SetCell(0, 24, 1);
    window->FormPaint();
    QVERIFY(WellSquare(*window, 0, 24) == Tile(1, 1));
    QVERIFY(WellSquare(*window, 0, 24) != Tile(1, 0));
}

void TestWindowPaint::exposeRepaints() {
    // A window brought back from the task bar rebuilds its picture from the game.
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    Trigger(*window, "Pause");
    ChangeBoardUnseen(*window);
    window->hide();
    window->show();
    QTRY_VERIFY(WellSquare(*window, 0, 24) == Tile(7));
    QVERIFY(WellSquare(*window, 7, 24) == Tile(8));
}

void TestWindowPaint::lowerBoxSurvivesTheWellsOwnRepaints() {
    // The well repaints only the squares that change; the lowered box over the client area's
    // edges is drawn again where they touch it, and left alone elsewhere. What the screen
    // shows after moves along both walls and landings is what a full repaint gives.
    auto window = ShowWindow();
    StartWithoutTicks(*window);
    QWindow* handle = window->windowHandle();
    // The last moves take the new piece to the left wall after the landings' repaints.
    const Qt::Key moves[] = {Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Left,  Qt::Key_Space,
                             Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                             Qt::Key_Space, Qt::Key_Up,    Qt::Key_Left,  Qt::Key_Left,
                             Qt::Key_Left,  Qt::Key_Down};
    for (Qt::Key key : moves) {
        QTest::keyClick(handle, key);
    }
    QCoreApplication::processEvents();
    QWidget* client = window->wellCanvas()->parentWidget();
    const QRect area(client->mapTo(window.get(), QPoint(0, 0)), client->size());
    const QImage shown =
        window->screen()
            ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    const QImage full = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), full.size());
    QVERIFY(shown == full);
    // And the box is there: its outer left line runs down the whole side, over the well's
    // first column, in a colour of its own.
    const QRgb line = shown.pixel(0, 1);
    QVERIFY(line != client->palette().color(QPalette::Window).rgb());
    QVERIFY(line != qRgb(0, 0, 0));
    for (int y = 1; y < shown.height() - 1; ++y) {
        QVERIFY2(shown.pixel(0, y) == line, qPrintable(QString("row %1").arg(y)));
    }
}

TUMBIX_WINDOW_TEST_MAIN(TestWindowPaint)
#include "tst_window_paint.moc"
