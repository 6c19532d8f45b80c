// SettingsDialog's controls: the page control with its five pages and the buttons beside it, each
// control at its designed place and size with its designed text and value.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTabWidget>
#include <algorithm>

#include "settings/settings_dialog.h"
#include "settings/settings_dialog_text.h"
#include "settings/up_down_spinner.h"
#include "widgets/etched_panel.h"

namespace tumbix {
namespace {

template <class W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// Labels size themselves to their text, as only their top-left corner is designed.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// A caption that sits on the top edge of the panel below it, like a group box title: it is
// drawn over the panel's frame, on the page's own background.
template <class W>
W* Caption(W* widget) {
    widget->setAutoFillBackground(true);
    widget->raise();
    return widget;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, int left, int top,
                 int width, int height) {
    auto* box = Place(new QCheckBox(text, parent), name, left, top, width, height);
    // The stand-in fonts run wider than the face the dialog was drawn with: a check box grows to
    // the right rather than cut its text off.
    box->resize(std::max(width, box->sizeHint().width()), height);
    box->setChecked(true);
    return box;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
    auto* edit = Place(new QLineEdit(parent), name, left, top, width, height);
    edit->setReadOnly(true);
    return edit;
}

struct SpinRange {
    int32_t min;
    int32_t max;
    int32_t step;
    int32_t designed;
};

// A read-only edit at editLeft and its spinner right beside it, 19 x 23.
UpDownSpinner* Spinner(QWidget* parent, const char* editName, const char* name, int editLeft,
                       int top, SpinRange range) {
    QLineEdit* edit = ReadOnlyEdit(parent, editName, editLeft, top, 33, 23);
    // Qt keeps more room inside an edit than the layout was drawn for; one pixel back on each
    // side lets the widest value, "500", show whole in the designed 33 pixels.
    edit->setTextMargins(-1, 0, -1, 0);
    auto* spinner = Place(new UpDownSpinner(parent), name, editLeft + 33, top, 19, 23);
    spinner->SetRange(range.min, range.max);
    spinner->SetIncrement(range.step);
    spinner->SetPosition(range.designed);
    spinner->SetAssociate(edit);
    return spinner;
}

// A label at left 16 and a list at left 136, 105 x 23.
QComboBox* KeyRow(QWidget* page, const QString& label, int labelTop, const char* name,
                  int listTop) {
    Label(page, "", label, 16, labelTop);
    return Place(new QComboBox(page), name, 136, listTop, 105, 23);
}

// Moving left and right is not configurable: a disabled list showing the one fixed action.
QComboBox* FixedKeyRow(QWidget* page, const QString& label, int labelTop, const char* name,
                       int listTop, const QString& action) {
    QComboBox* list = KeyRow(page, label, labelTop, name, listTop);
    list->addItem(action);
    list->setCurrentIndex(0);
    list->setEnabled(false);
    return list;
}

// Qt's tabs keep more room around their titles than the page control was drawn for, and the
// five would not fit in its 265 pixels: this style gives each tab a narrow margin instead.
// A page in the dialog's font from the start, filled with the window colour so that the
// captions laid over the panels' frames blend with it.
QWidget* NewPage(QWidget* pageControl) {
    auto* page = new QWidget(pageControl);
    page->setAutoFillBackground(true);
    return page;
}

class CompactTabStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) {
            return 12;  // both sides together
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Plain characters: nothing runs for them before main.
constexpr char kMoveLeft[] = QT_TRANSLATE_NOOP("tumbix::SettingsDialog", "左移動");
constexpr char kMoveRight[] = QT_TRANSLATE_NOOP("tumbix::SettingsDialog", "右移動");

}  // namespace

void SettingsDialog::BuildForm() {
    pages_ = Place(new QTabWidget(this), "pages", 11, 8, 265, 257);
    pages_->tabBar()->setAttribute(Qt::WA_Hover);  // tabs highlight under the mouse
    // A style of its own, made from the application's: a proxy owns its base style.
    auto* tabStyle = new CompactTabStyle(QStyleFactory::create(QApplication::style()->name()));
    tabStyle->setParent(pages_);
    pages_->tabBar()->setStyle(tabStyle);
    pages_->addTab(BuildBasicPage(), tr("基本"));
    pages_->addTab(BuildExtendedPage(), tr("拡張"));
    pages_->addTab(BuildSoundPage(), tr("サウンド"));
    pages_->addTab(BuildKeyPage1(), tr("キー1"));
    pages_->addTab(BuildKeyPage2(), tr("キー2"));
    pages_->setCurrentIndex(0);
    BuildButtons();

    soundFileDialog_ = new QFileDialog(this);
    soundFileDialog_->setObjectName("soundFileDialog");
    soundFileDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    soundFileDialog_->setDefaultSuffix(QStringLiteral("wav"));
    soundFileDialog_->setNameFilter(tr("Waveファイル (*.wav)"));
}

QWidget* SettingsDialog::BuildBasicPage() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet1");
    nextCheck_ = Check(page, "nextCheck", tr("次の駒を表示する"), 32, 24, 161, 17);
    bombCheck_ = Check(page, "bombCheck", tr("爆弾を出す"), 32, 64, 97, 17);
    bombPanel_ = Place(new EtchedPanel(page), "bombPanel", 24, 72, 201, 57);
    bombOddsSpinner_ = Spinner(bombPanel_, "SEdit1", "bombOddsSpinner", 8, 24, {10, 500, 10, 100});
    Label(bombPanel_, "Label14", tr("分の1の確率で爆弾"), 64, 32);
    Caption(bombCheck_);

    designGroup_ = Place(new QGroupBox(tr("駒のデザイン"), page), "designGroup", 24, 152, 201, 49);
    designButtons_ = new QButtonGroup(designGroup_);
    auto* items = new QHBoxLayout(designGroup_);
    items->setContentsMargins(8, 0, 8, 2);
    const QString texts[2] = {tr("くだもの"), tr("ブロック")};
    for (int i = 0; i < 2; ++i) {
        auto* item = new QRadioButton(texts[i], designGroup_);
        designButtons_->addButton(item, i);
        items->addWidget(item, 1);
    }
    designButtons_->button(0)->setChecked(true);
    return page;
}

QWidget* SettingsDialog::BuildExtendedPage() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet2");
    auto* size = Label(page, "StaticText2", tr("ゲーム領域の大きさ"), 32, 32);
    auto* sizePanel = Place(new EtchedPanel(page), "KvPanel2", 24, 40, 201, 57);
    Label(sizePanel, "Label12", tr("縦"), 16, 32);
    heightSpinner_ =
        Spinner(sizePanel, "YEdit", "heightSpinner", 40, 24, {21, kLargestSizeY, 1, 25});
    Label(sizePanel, "Label20", QStringLiteral("×"), 96, 32);
    Label(sizePanel, "Label17", tr("横"), 112, 32);
    widthSpinner_ = Spinner(sizePanel, "XEdit", "widthSpinner", 136, 24, {1, kLargestSizeX, 1, 8});
    Caption(size);

    auto* wait = Label(page, "StaticText1", tr("連鎖時の待ち時間"), 32, 136);
    auto* waitPanel = Place(new EtchedPanel(page), "KvPanel3", 24, 144, 201, 57);
    waitSpinner_ = Spinner(waitPanel, "WaitB", "waitSpinner", 40, 24, {0, kLargestWait, 10, 150});
    Label(waitPanel, "Label16", QStringLiteral("ms"), 96, 32);
    Caption(wait);
    return page;
}

QWidget* SettingsDialog::BuildSoundPage() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet3");
    soundCheck_ = Check(page, "soundCheck", tr("サウンドを鳴らす"), 16, 8, 129, 17);
    soundPanel_ = Place(new EtchedPanel(page), "soundPanel", 8, 16, 241, 193);
    const char* labels[3][2] = {{"Label1", QT_TR_NOOP("消し")},
                                {"Label2", QT_TR_NOOP("爆破")},
                                {"Label13", QT_TR_NOOP("接地")}};
    const char* names[3] = {"eraseSoundField", "bombSoundField", "landingSoundField"};
    QLineEdit** fields[3] = {&eraseSoundField_, &bombSoundField_, &landingSoundField_};
    for (int i = 0; i < 3; ++i) {
        Label(soundPanel_, labels[i][0], tr(labels[i][1]), 16, 28 + 48 * i);
        QLineEdit* field = ReadOnlyEdit(soundPanel_, names[i], 96, 24 + 48 * i, 129, 23);
        field->setFocusPolicy(Qt::NoFocus);  // not a tab stop: it is chosen by clicking
        field->setCursor(Qt::PointingHandCursor);
        *fields[i] = field;
    }
    standardSoundsButton_ = Place(new QPushButton(tr("標準のサウンドに戻す"), soundPanel_),
                                  "standardSoundsButton", 40, 160, 161, 25);
    Caption(soundCheck_);
    return page;
}

QWidget* SettingsDialog::BuildKeyPage1() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet4");
    keyLists_[0] = KeyRow(page, tr("上"), 12, "ComboBox1", 8);
    keyLists_[1] = KeyRow(page, tr("下"), 44, "ComboBox2", 40);
    fixedKeyLists_[0] = FixedKeyRow(page, tr("左"), 76, "ComboBox10", 72, tr(kMoveLeft));
    fixedKeyLists_[1] = FixedKeyRow(page, tr("右"), 108, "ComboBox11", 104, tr(kMoveRight));
    keyLists_[2] = KeyRow(page, tr("スペース"), 141, "ComboBox3", 136);
    keyLists_[3] = KeyRow(page, QStringLiteral("X"), 173, "ComboBox4", 168);
    keyLists_[4] = KeyRow(page, QStringLiteral("Z"), 205, "ComboBox5", 200);
    return page;
}

QWidget* SettingsDialog::BuildKeyPage2() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet5");
    keyLists_[5] = KeyRow(page, tr("テンキー ８"), 12, "ComboBox6", 8);
    keyLists_[6] = KeyRow(page, tr("テンキー ５"), 44, "ComboBox7", 40);
    keyLists_[8] = KeyRow(page, tr("テンキー ２"), 76, "ComboBox9", 72);
    keyLists_[7] = KeyRow(page, tr("テンキー ０"), 108, "ComboBox8", 104);
    fixedKeyLists_[2] = FixedKeyRow(page, tr("テンキー ４"), 140, "ComboBox12", 136, tr(kMoveLeft));
    fixedKeyLists_[3] =
        FixedKeyRow(page, tr("テンキー ６"), 172, "ComboBox13", 168, tr(kMoveRight));
    return page;
}

void SettingsDialog::BuildButtons() {
    okButton_ = Place(new QPushButton(QStringLiteral("OK"), this), "okButton", 288, 34, 81, 31);
    okButton_->setDefault(true);
    cancelButton_ = Place(new QPushButton(tr("キャンセル"), this), "cancelButton", 288, 82, 81, 31);
    helpButton_ = Place(new QPushButton(tr("ヘルプ"), this), "helpButton", 288, 232, 81, 33);
}

}  // namespace tumbix
