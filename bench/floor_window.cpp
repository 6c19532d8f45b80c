// The floor the game's start-up and memory are measured against: a bare Qt Widgets main window
// with a menu bar of two Japanese titles and one Japanese label, nothing else. It reports its
// first painted frame the way the game does.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "app/startup/first_frame.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Floor");
    window.menuBar()->addMenu(QString::fromUtf8("ゲーム(&G)"));
    window.menuBar()->addMenu(QString::fromUtf8("設定等(&S)"));
    window.setCentralWidget(new QLabel(QString::fromUtf8("得点"), &window));
    window.show();
    tumbix::AfterFirstFrame(window, [] { tumbix::ReportFirstPaint(); });
    return app.exec();
}
