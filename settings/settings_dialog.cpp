// SettingsDialog: filling the controls from the record, the panels that follow their check boxes,
// the sound file chooser, and OK writing the store and the record.
#include "settings/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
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
#include <algorithm>
#include <string>
#include <vector>

#include "settings/settings_dialog_text.h"
#include "settings/settings_store.h"
#include "settings/up_down_spinner.h"
#include "sound/sound_selection.h"
#include "widgets/box_placement.h"
#include "widgets/centered_message_box.h"
#include "widgets/etched_panel.h"
#include "widgets/installed_family.h"

namespace tumbix {
namespace {

// The actions a configurable key can have; an item's index is the action code stored.
QStringList ActionItems(const StoredOption& key) {
    QStringList items;
    for (const OptionText& action : key.choices) {
        items.append(DialogText(action));
    }
    return items;
}

constexpr int kKeyItemHeight = 15;
constexpr int kKeyListWidth = 105;

// The Gothic proportional face the dialog was laid out with, then its metric stand-ins.
QFont DialogFont() {
    static const QStringList families =
        FirstInstalledFamily({QStringLiteral("MS PGothic"), QStringLiteral("ＭＳ Ｐゴシック"),
                              QStringLiteral("IPAPGothic"), QStringLiteral("IPAゴシック")});
    QFont font;
    font.setFamilies(families);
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

}  // namespace

SettingsDialog::SettingsDialog(SettingsRecord& record, SettingsStore& store,
                               SettingsDialogHooks hooks, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      record_(record),
      store_(store),
      hooks_(std::move(hooks)) {
    setObjectName("Setform");
    setWindowTitle(tr("各種設定"));
    setFont(DialogFont());
    setFixedSize(381, 274);
    BuildForm();
    BindHandlers();
    FillFromRecord();
    shown_ = ChosenOptions();
}

void SettingsDialog::BindHandlers() {
    connect(soundCheck_, &QCheckBox::toggled, this, &SettingsDialog::UpdateSoundPanel);
    connect(bombCheck_, &QCheckBox::toggled, this, &SettingsDialog::UpdateBombPanel);
    for (QLineEdit* field : {eraseSoundField_, bombSoundField_, landingSoundField_}) {
        field->installEventFilter(this);
    }
    connect(standardSoundsButton_, &QPushButton::clicked, this,
            &SettingsDialog::RestoreStandardSounds);
    connect(okButton_, &QPushButton::clicked, this, &SettingsDialog::AcceptOptions);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this, &SettingsDialog::ShowHelp);
}

void SettingsDialog::FillFromRecord() {
    for (size_t i = 0; i < keyLists_.size(); ++i) {
        QComboBox* box = keyLists_[i];
        box->addItems(ActionItems(*FindOption("Key" + std::to_string(i + 1))));
        // The plain item delegate honours the designed item height; the style's menu-like one
        // would size the rows by itself.
        box->setItemDelegate(new QStyledItemDelegate(box));
        for (int i = 0; i < box->count(); ++i) {
            box->setItemData(i, QSize(0, kKeyItemHeight), Qt::SizeHintRole);
        }
        SelectItem(box, record_.Key[i]);
    }
    FitKeyLists();
    widthSpinner_->SetPosition(record_.SizeX);
    heightSpinner_->SetPosition(record_.SizeY);
    nextCheck_->setChecked(record_.Next);
    soundCheck_->setChecked(record_.Sound);
    soundPanel_->setEnabled(soundCheck_->isChecked());
    bombCheck_->setChecked(record_.Bomb);
    bombPanel_->setEnabled(bombCheck_->isChecked());
    SetItemIndex(designButtons_, record_.Bmp);
    waitSpinner_->SetPosition(record_.Wait);
    bombOddsSpinner_->SetPosition(record_.Level);
    eraseSoundField_->setText(Text(FileNamePart(record_.ERASE)));
    bombSoundField_->setText(Text(FileNamePart(record_.BOM)));
    landingSoundField_->setText(Text(FileNamePart(record_.GND)));
    eraseSound_ = record_.ERASE;
    bombSound_ = record_.BOM;
    landingSound_ = record_.GND;
}

// The stand-in fonts run wider than the face the dialog was drawn with: all key lists grow
// alike to the longest action, so that none is cut off and the column stays straight.
void SettingsDialog::FitKeyLists() {
    std::vector<QComboBox*> lists(keyLists_.begin(), keyLists_.end());
    lists.insert(lists.end(), fixedKeyLists_.begin(), fixedKeyLists_.end());
    int width = kKeyListWidth;
    for (const QComboBox* list : lists) {
        width = std::max(width, list->sizeHint().width());
    }
    for (QComboBox* list : lists) {
        list->resize(width, list->height());
    }
}

void SettingsDialog::UpdateSoundPanel() {
    soundPanel_->setEnabled(soundCheck_->isChecked());
}

void SettingsDialog::UpdateBombPanel() {
    bombPanel_->setEnabled(bombCheck_->isChecked());
}

bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The file-name fields act on a click, as buttons would. Filters see the mouse events of a
    // greyed field too, so it is tested here: a greyed field must not open the chooser.
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field != nullptr && field->isEnabled() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        field->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        ChooseSoundFile(field);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SettingsDialog::ChooseSoundFile(QLineEdit* sender) {
    if (soundFileDialog_->exec() != QDialog::Accepted ||
        soundFileDialog_->selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = soundFileDialog_->selectedFiles().constFirst();
    // The same test as at start-up and before playing: a regular file the player can play.
    if (!SoundFileExists(QFile::encodeName(chosen).toStdString())) {
        if (hooks_.WarningBeep) {
            hooks_.WarningBeep();
        }
        CenteredMessageDlg(this, tr("存在しないファイルです"), MessageType::Warning,
                           QMessageBox::Ok, 0);
        return;
    }
    const std::string path =
        QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath()).toStdString();
    std::string& file = sender == eraseSoundField_  ? eraseSound_
                        : sender == bombSoundField_ ? bombSound_
                                                    : landingSound_;
    QLineEdit* field =
        sender == eraseSoundField_ || sender == bombSoundField_ ? sender : landingSoundField_;
    file = path;
    field->setText(Text(FileNamePart(path)));
}

void SettingsDialog::RestoreStandardSounds() {
    for (QLineEdit* field : {eraseSoundField_, bombSoundField_, landingSoundField_}) {
        field->setText(QString::fromLatin1(kStandardSound));
    }
    eraseSound_ = bombSound_ = landingSound_ = kStandardSound;
}

void SettingsDialog::ShowHelp() {
    if (hooks_.ShowHelp) {
        hooks_.ShowHelp();
    }
}

void SettingsDialog::AcceptOptions() {
    // Only what the player changed: an option left alone keeps its value (a hand-written
    // Level=9 below the spinner's range stays 9), and the file keeps what another instance or
    // a hand edit stored there meanwhile.
    const SettingsRecord controls = ChosenOptions();
    SettingsRecord chosen = record_;
    for (const StoredOption& option : StoredOptions()) {
        if (int32_t* value = IntegerField(chosen, option)) {
            if (*IntegerField(controls, option) != *IntegerField(shown_, option)) {
                *value = *IntegerField(controls, option);
            }
        } else if (bool* flag = BooleanField(chosen, option)) {
            if (*BooleanField(controls, option) != *BooleanField(shown_, option)) {
                *flag = *BooleanField(controls, option);
            }
        } else if (std::string* text = TextField(chosen, option)) {
            if (*TextField(controls, option) != *TextField(shown_, option)) {
                *text = *TextField(controls, option);
            }
        }
    }
    // A key list stores what it shows: a code it has no item for becomes -1. A key it shows as
    // read is not written, as its value is unchanged.
    chosen.Key = controls.Key;
    bool stored = true;
    try {
        SaveChangedOptions(store_, record_, chosen);
    } catch (const RegistryError& e) {
        // A store that cannot be written costs only the design change; the game still takes
        // the new options through the record below. The file is as it was, and the player is
        // told so where they acted.
        stored = false;
        CenteredMessageDlg(
            this,
            QStringLiteral("設定を保存できませんでした\n%1").arg(QString::fromStdString(e.what())),
            MessageType::Warning, QMessageBox::Ok, 0);
    }
    // Only once every option is stored does the design change, so that what is shown always
    // matches what the next start will load.
    if (stored && chosen.Bmp != record_.Bmp && hooks_.LoadPieceImages) {
        hooks_.LoadPieceImages(chosen.Bmp);
    }
    const int32_t design = stored ? chosen.Bmp : record_.Bmp;
    record_ = chosen;
    record_.Bmp = design;
    accept();
}

SettingsRecord SettingsDialog::ChosenOptions() const {
    SettingsRecord chosen = record_;
    chosen.SizeX = widthSpinner_->Position();
    chosen.SizeY = heightSpinner_->Position();
    chosen.Wait = waitSpinner_->Position();
    chosen.Bmp = designButtons_->checkedId();
    chosen.Next = nextCheck_->isChecked();
    chosen.Bomb = bombCheck_->isChecked();
    chosen.Level = bombOddsSpinner_->Position();
    chosen.Sound = soundCheck_->isChecked();
    chosen.ERASE = eraseSound_;
    chosen.BOM = bombSound_;
    chosen.GND = landingSound_;
    for (size_t i = 0; i < keyLists_.size(); ++i) {
        chosen.Key[i] = keyLists_[i]->currentIndex();
    }
    return chosen;
}

void SettingsDialog::showEvent(QShowEvent* event) {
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
        const Rect frame = CentredIn({area.x(), area.y(), area.width(), area.height()},
                                     outer.width(), outer.height());
        setGeometry(QRect(QPoint(frame.left, frame.top) + inset, size()));
    }
    pages_->setFocus();
}

}  // namespace tumbix
