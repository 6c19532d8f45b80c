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
#include <initializer_list>
#include <string_view>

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

QCheckBox* Check(QWidget* parent, const char* name, const StoredOption& option, int left, int top,
                 int width, int height) {
    auto* box =
        Place(new QCheckBox(DialogText(option.label), parent), name, left, top, width, height);
    // The stand-in fonts run wider than the face the dialog was drawn with: a check box grows to
    // the right rather than cut its text off.
    box->resize(std::max(width, box->sizeHint().width()), height);
    box->setChecked(option.designed != 0);
    return box;
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const char* name, int left, int top, int width,
                        int height) {
    auto* edit = Place(new QLineEdit(parent), name, left, top, width, height);
    edit->setReadOnly(true);
    return edit;
}

const StoredOption& Option(std::string_view field) {
    return *FindOption(field);
}

// A read-only edit at editLeft and its spinner right beside it, 19 x 23, with the option's
// range, step and designed value.
UpDownSpinner* Spinner(QWidget* parent, const char* editName, const char* name, int editLeft,
                       int top, const StoredOption& option) {
    QLineEdit* edit = ReadOnlyEdit(parent, editName, editLeft, top, 33, 23);
    // Qt keeps more room inside an edit than the layout was drawn for; one pixel back on each
    // side lets the widest value, "500", show whole in the designed 33 pixels.
    edit->setTextMargins(-1, 0, -1, 0);
    auto* spinner = Place(new UpDownSpinner(parent), name, editLeft + 33, top, 19, 23);
    spinner->SetRange(option.smallest, option.largest);
    spinner->SetIncrement(option.step);
    spinner->SetPosition(option.designed);
    spinner->SetAssociate(edit);
    spinner->setAccessibleName(DialogText(option.label));
    return spinner;
}

// A label at left 16 and a list at left 136, 105 x 23.
QComboBox* KeyRow(QWidget* page, const QString& label, int labelTop, const QString& name,
                  int listTop) {
    Label(page, "", label, 16, labelTop);
    auto* list = Place(new QComboBox(page), "", 136, listTop, 105, 23);
    list->setObjectName(name);
    list->setAccessibleName(label);
    return list;
}

// Moving left and right is not configurable: a disabled list showing the one fixed action.
QComboBox* FixedKeyRow(QWidget* page, const OptionRow& row, int labelTop, const QString& name,
                       int listTop) {
    QComboBox* list = KeyRow(page, DialogText(row.fixedKey), labelTop, name, listTop);
    list->addItem(DialogText(row.fixedAction));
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

QString PageTitle(int page) {
    return DialogText(OptionPages()[static_cast<size_t>(page)].title);
}

}  // namespace

void SettingsDialog::BuildForm() {
    pages_ = Place(new QTabWidget(this), "pages", 11, 8, 265, 257);
    pages_->tabBar()->setAttribute(Qt::WA_Hover);  // tabs highlight under the mouse
    // A style of its own, made from the application's: a proxy owns its base style.
    auto* tabStyle = new CompactTabStyle(QStyleFactory::create(QApplication::style()->name()));
    tabStyle->setParent(pages_);
    pages_->tabBar()->setStyle(tabStyle);
    pages_->addTab(BuildBasicPage(), PageTitle(0));
    pages_->addTab(BuildExtendedPage(), PageTitle(1));
    pages_->addTab(BuildSoundPage(), PageTitle(2));
    // Each key row's label and list top; the first page's lower rows sit a pixel lower.
    pages_->addTab(BuildKeyPage(3, "TabSheet4", {12, 44, 76, 108, 141, 173, 205}), PageTitle(3));
    pages_->addTab(BuildKeyPage(4, "TabSheet5", {12, 44, 76, 108, 140, 172}), PageTitle(4));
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
    nextCheck_ = Check(page, "nextCheck", Option("Next"), 32, 24, 161, 17);
    bombCheck_ = Check(page, "bombCheck", Option("Bomb"), 32, 64, 97, 17);
    bombPanel_ = Place(new EtchedPanel(page), "bombPanel", 24, 72, 201, 57);
    const StoredOption& level = Option("Level");
    bombOddsSpinner_ = Spinner(bombPanel_, "SEdit1", "bombOddsSpinner", 8, 24, level);
    Label(bombPanel_, "Label14", DialogText(level.label), 64, 32);
    Caption(bombCheck_);

    const StoredOption& design = Option("Bmp");
    designGroup_ =
        Place(new QGroupBox(DialogText(design.label), page), "designGroup", 24, 152, 201, 49);
    designButtons_ = new QButtonGroup(designGroup_);
    auto* items = new QHBoxLayout(designGroup_);
    items->setContentsMargins(8, 0, 8, 2);
    for (size_t i = 0; i < design.choices.size(); ++i) {
        auto* item = new QRadioButton(DialogText(design.choices[i]), designGroup_);
        designButtons_->addButton(item, static_cast<int>(i));
        items->addWidget(item, 1);
    }
    designButtons_->button(design.designed)->setChecked(true);
    return page;
}

QWidget* SettingsDialog::BuildExtendedPage() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet2");
    const StoredOption& height = Option("SizeY");
    const StoredOption& width = Option("SizeX");
    auto* size = Label(page, "StaticText2", DialogText(height.group), 32, 32);
    auto* sizePanel = Place(new EtchedPanel(page), "KvPanel2", 24, 40, 201, 57);
    Label(sizePanel, "Label12", DialogText(height.label), 16, 32);
    heightSpinner_ = Spinner(sizePanel, "YEdit", "heightSpinner", 40, 24, height);
    Label(sizePanel, "Label20", QStringLiteral("×"), 96, 32);
    Label(sizePanel, "Label17", DialogText(width.label), 112, 32);
    widthSpinner_ = Spinner(sizePanel, "XEdit", "widthSpinner", 136, 24, width);
    Caption(size);

    const StoredOption& wait = Option("Wait");
    auto* waitCaption = Label(page, "StaticText1", DialogText(wait.label), 32, 136);
    auto* waitPanel = Place(new EtchedPanel(page), "KvPanel3", 24, 144, 201, 57);
    waitSpinner_ = Spinner(waitPanel, "WaitB", "waitSpinner", 40, 24, wait);
    Label(waitPanel, "Label16", QString::fromUtf8(wait.unit.data(), wait.unit.size()), 96, 32);
    Caption(waitCaption);
    return page;
}

QWidget* SettingsDialog::BuildSoundPage() {
    QWidget* page = NewPage(pages_);
    page->setObjectName("TabSheet3");
    soundCheck_ = Check(page, "soundCheck", Option("Sound"), 16, 8, 129, 17);
    soundPanel_ = Place(new EtchedPanel(page), "soundPanel", 8, 16, 241, 193);
    const char* labels[3] = {"Label1", "Label2", "Label13"};
    const StoredOption* sounds[3] = {&Option("ERASE"), &Option("BOM"), &Option("GND")};
    const char* names[3] = {"eraseSoundField", "bombSoundField", "landingSoundField"};
    QLineEdit** fields[3] = {&eraseSoundField_, &bombSoundField_, &landingSoundField_};
    for (int i = 0; i < 3; ++i) {
        const QString label = DialogText(sounds[i]->label);
        Label(soundPanel_, labels[i], label, 16, 28 + 48 * i);
        QLineEdit* field = ReadOnlyEdit(soundPanel_, names[i], 96, 24 + 48 * i, 129, 23);
        field->setAccessibleName(label);
        field->setFocusPolicy(Qt::NoFocus);  // not a tab stop: it is chosen by clicking
        field->setCursor(Qt::PointingHandCursor);
        *fields[i] = field;
    }
    standardSoundsButton_ = Place(new QPushButton(tr("標準のサウンドに戻す"), soundPanel_),
                                  "standardSoundsButton", 40, 160, 161, 25);
    Caption(soundCheck_);
    return page;
}

// The lists are named by the key they set (ComboBox1 to ComboBox9) and, for the fixed sideways
// keys, ComboBox10 onwards in page order.
QWidget* SettingsDialog::BuildKeyPage(int pageIndex, const char* name,
                                      std::initializer_list<int> labelTops) {
    QWidget* page = NewPage(pages_);
    page->setObjectName(QString::fromLatin1(name));
    const OptionPage& keys = OptionPages()[static_cast<size_t>(pageIndex)];
    const int* labelTop = labelTops.begin();
    int listTop = 8;
    for (const OptionRow& row : keys.rows) {
        if (row.field.empty()) {
            auto free = std::ranges::find(fixedKeyLists_, nullptr);
            const auto number = 10 + (free - fixedKeyLists_.begin());
            *free = FixedKeyRow(page, row, *labelTop, QStringLiteral("ComboBox%1").arg(number),
                                listTop);
        } else {
            const StoredOption& option = Option(row.field);
            keyLists_[static_cast<size_t>(option.keyIndex)] =
                KeyRow(page, DialogText(option.label), *labelTop,
                       QStringLiteral("ComboBox%1").arg(option.keyIndex + 1), listTop);
        }
        ++labelTop;
        listTop += 32;
    }
    return page;
}

void SettingsDialog::BuildButtons() {
    okButton_ = Place(new QPushButton(QStringLiteral("OK"), this), "okButton", 288, 34, 81, 31);
    okButton_->setDefault(true);
    cancelButton_ = Place(new QPushButton(tr("キャンセル"), this), "cancelButton", 288, 82, 81, 31);
    helpButton_ = Place(new QPushButton(tr("ヘルプ"), this), "helpButton", 288, 232, 81, 33);
}

}  // namespace tumbix
