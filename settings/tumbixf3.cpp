// TSetform: filling the controls from the record, the panels that follow their check boxes,
// the sound file chooser, and OK writing the store and the record.
#include "settings/tumbixf3.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QUrl>
#include <algorithm>
#include <stdexcept>

#include "components/kvpanel.h"
#include "components/pmsgdlg.h"
#include "settings/setform_text.h"
#include "settings/setform_updown.h"
#include "settings/settings_store.h"

namespace tumbix {
namespace {

// The five actions a configurable key can have; an item's index is the action code stored.
const QStringList& ActionItems() {
    static const QStringList items = {QStringLiteral("速く落とす"), QStringLiteral("一気に落とす"),
                                      QStringLiteral("上回転"), QStringLiteral("下回転"),
                                      QStringLiteral("使わない")};
    return items;
}

constexpr int kKeyItemHeight = 15;
constexpr int kKeyListWidth = 105;

// The Gothic proportional face the dialog was laid out with, then its metric stand-ins.
QFont DialogFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS PGothic"), QStringLiteral("ＭＳ Ｐゴシック"),
                      QStringLiteral("IPAPGothic"), QStringLiteral("IPAゴシック")});
    font.setPixelSize(15);
    return font;
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A list shows no selection for a code it has no item for, and then reports -1.
void SelectItem(QComboBox* box, int32_t index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// The radio group's item index: a design past the last item selects the last one, a negative
// one selects none, which reads back as -1.
void SetItemIndex(QButtonGroup* group, int32_t index) {
    const int last = static_cast<int>(group->buttons().size()) - 1;
    if (index < 0) {
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons()) {
            b->setChecked(false);
        }
        group->setExclusive(true);
        return;
    }
    group->button(std::min(index, last))->setChecked(true);
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

}  // namespace

TSetform::TSetform(SettingsRecord& record, SettingsStore& store, SetformHooks hooks,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      record_(record),
      store_(store),
      hooks_(std::move(hooks)) {
    setObjectName("Setform");
    setWindowTitle(QStringLiteral("各種設定"));
    setFont(DialogFont());
    setFixedSize(381, 274);
    BuildForm();
    BindHandlers();
    FormCreate();
}

void TSetform::BindHandlers() {
    connect(SoundCheck, &QCheckBox::toggled, this, &TSetform::SoundCheckClick);
    connect(BomCheck, &QCheckBox::toggled, this, &TSetform::BomCheckClick);
    for (QLineEdit* field : {WName1, WName2, WName3}) {
        field->installEventFilter(this);
    }
    connect(ButtonStd, &QPushButton::clicked, this, &TSetform::ButtonStdClick);
    connect(Button3, &QPushButton::clicked, this, &TSetform::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, &TSetform::HelpButtonClick);
}

void TSetform::FormCreate() {
    for (int n = 1; n <= 9; ++n) {
        auto* box = findChild<QComboBox*>(QStringLiteral("ComboBox%1").arg(n));
        if (box == nullptr) {
            throw std::logic_error("settings dialog: key list " + std::to_string(n) + " missing");
        }
        KeyBoxes[n - 1] = box;
        box->addItems(ActionItems());
        // The plain item delegate honours the designed item height; the style's menu-like one
        // would size the rows by itself.
        box->setItemDelegate(new QStyledItemDelegate(box));
        for (int i = 0; i < box->count(); ++i) {
            box->setItemData(i, QSize(0, kKeyItemHeight), Qt::SizeHintRole);
        }
        SelectItem(box, record_.Key[n - 1]);
    }
    FitKeyLists();
    XUpDown->SetPosition(record_.SizeX);
    YUpDown->SetPosition(record_.SizeY);
    NextCheck->setChecked(record_.Next);
    SoundCheck->setChecked(record_.Sound);
    KvPanel4->setEnabled(SoundCheck->isChecked());
    BomCheck->setChecked(record_.Bomb);
    KvPanel1->setEnabled(BomCheck->isChecked());
    SetItemIndex(RadioItems, record_.Bmp);
    WaitBUpDate->SetPosition(record_.Wait);
    SUpDown->SetPosition(record_.Level);
    WName1->setText(Text(FileNamePart(record_.ERASE)));
    WName2->setText(Text(FileNamePart(record_.BOM)));
    WName3->setText(Text(FileNamePart(record_.GND)));
    EraseFile = record_.ERASE;
    BomFile = record_.BOM;
    GndFile = record_.GND;
}

// The stand-in fonts run wider than the face the dialog was drawn with: all key lists grow
// alike to the longest action, so that none is cut off and the column stays straight.
void TSetform::FitKeyLists() {
    const QList<QComboBox*> lists = PageControl1->findChildren<QComboBox*>();
    int width = kKeyListWidth;
    for (const QComboBox* list : lists) {
        width = std::max(width, list->sizeHint().width());
    }
    for (QComboBox* list : lists) {
        list->resize(width, list->height());
    }
}

void TSetform::SoundCheckClick() {
    KvPanel4->setEnabled(SoundCheck->isChecked());
}

void TSetform::BomCheckClick() {
    KvPanel1->setEnabled(BomCheck->isChecked());
}

bool TSetform::eventFilter(QObject* watched, QEvent* event) {
    // The file-name fields act on a click, as buttons would. Filters see the mouse events of a
    // greyed field too, so it is tested here: a greyed field must not open the chooser.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field != nullptr && field->isEnabled() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        field->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Button1Click(field);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TSetform::Button1Click(QLineEdit* sender) {
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = OpenDialog1->selectedFiles().constFirst();
    if (!FileExists(chosen)) {
        if (hooks_.WarningBeep) {
            hooks_.WarningBeep();
        }
        CenteredMessageDlg(this, QStringLiteral("存在しないファイルです"), TMsgDlgType::mtWarning,
                           QMessageBox::Ok, 0);
        return;
    }
    const std::string path =
        QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()).toStdString();
    std::string& file = sender == WName1 ? EraseFile : sender == WName2 ? BomFile : GndFile;
    QLineEdit* field = sender == WName1 || sender == WName2 ? sender : WName3;
    file = path;
    field->setText(Text(FileNamePart(path)));
}

void TSetform::ButtonStdClick() {
    for (QLineEdit* field : {WName1, WName2, WName3}) {
        field->setText(QString::fromLatin1(kStandardSound));
    }
    EraseFile = BomFile = GndFile = kStandardSound;
}

void TSetform::HelpButtonClick() {
    // The help text is looked for in the current folder; without it nothing happens.
    const QFileInfo file(QDir::current().filePath(QStringLiteral("Tumbix.txt")));
    if (file.isFile()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    }
}

void TSetform::Button3Click() {
    try {
        WriteOptions();
    } catch (const std::exception&) {
        // A store that cannot be written costs only the remaining writes and the design change;
        // the game still takes the new options through the record below.
    }
    CopyOptionsToRecord();
    SaveKeys();
    accept();
}

void TSetform::WriteOptions() {
    store_.WriteInteger("Setup", "SizeX", XUpDown->Position());
    store_.WriteInteger("Setup", "SizeY", YUpDown->Position());
    store_.WriteInteger("Setup", "Wait", WaitBUpDate->Position());
    const int32_t design = RadioItems->checkedId();
    store_.WriteInteger("Game", "Bmp", design);
    store_.WriteBool("Game", "Next", NextCheck->isChecked());
    store_.WriteBool("Game", "Bomb", BomCheck->isChecked());
    store_.WriteInteger("Game", "Level", SUpDown->Position());
    store_.WriteBool("Sound", "Enabeled", SoundCheck->isChecked());
    store_.WriteString("Sound", "ERASE", EraseFile);
    store_.WriteString("Sound", "BOM", BomFile);
    store_.WriteString("Sound", "GND", GndFile);
    // Only once every option is stored does the design change, so that what is shown always
    // matches what the next start will load.
    if (design != record_.Bmp) {
        if (hooks_.LoadPieceImages) {
            hooks_.LoadPieceImages(design);
        }
        record_.Bmp = design;
    }
}

void TSetform::CopyOptionsToRecord() {
    record_.Level = SUpDown->Position();
    record_.Bomb = BomCheck->isChecked();
    record_.Wait = WaitBUpDate->Position();
    record_.Sound = SoundCheck->isChecked();
    record_.Next = NextCheck->isChecked();
    record_.SizeX = XUpDown->Position();
    record_.SizeY = YUpDown->Position();
    record_.ERASE = EraseFile;
    record_.BOM = BomFile;
    record_.GND = GndFile;
}

void TSetform::SaveKeys() {
    for (int n = 1; n <= 9; ++n) {
        const int32_t action = KeyBoxes[n - 1]->currentIndex();
        record_.Key[n - 1] = action;
        try {
            store_.WriteInteger("Key", "Key" + std::to_string(n), action);
        } catch (const std::exception&) {
            // Each key stands alone: one that cannot be stored does not keep the others back.
        }
    }
}

void TSetform::done(int result) {
    QDialog::done(result);
    FormClose();
}

void TSetform::FormClose() {
    // Every opening starts again from the record: this dialog goes once it has closed.
    deleteLater();
}

void TSetform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->geometry();
        // The frame, so that the whole window is centred. Before the window manager has framed
        // a new window its frame is not known; the main window's is the best guess of it.
        const QWidget* model = this;
        if (frameGeometry() == geometry() && parentWidget() != nullptr &&
            parentWidget()->isVisible()) {
            model = parentWidget();
        }
        const QPoint inset = model->geometry().topLeft() - model->frameGeometry().topLeft();
        const QSize outer = size() + model->frameGeometry().size() - model->size();
        const QPoint frameAt(area.x() + (area.width() - outer.width()) / 2,
                             area.y() + (area.height() - outer.height()) / 2);
        setGeometry(QRect(frameAt + inset, size()));
    }
    PageControl1->setFocus();
}

}  // namespace tumbix
