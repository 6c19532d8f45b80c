// SettingsDialog, the modal dialog "各種設定" that edits every option of the settings record.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/settings_record.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace tumbix {

class SettingsStore;
class EtchedPanel;
class UpDownSpinner;

// What the dialog asks of the main window besides the record and the store.
struct SettingsDialogHooks {
    // Reloads the tile images in the given design (0 fruit, anything else blocks).
    std::function<void(int32_t design)> LoadPieceImages;
    // The warning beep for a chosen file that does not exist, sounded whether sound is on or not.
    std::function<void()> WarningBeep;
    // Shows the help text; the dialog's Help button and the main window's menu share it.
    std::function<void()> ShowHelp;
};

// Filled from the record when created; OK writes what the player changed to the store and the
// record, Cancel, Escape and the close box leave both untouched. One dialog for each use, filled
// from the record anew.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    SettingsDialog(SettingsRecord& record, SettingsStore& store, SettingsDialogHooks hooks,
                   QWidget* parent = nullptr);

    // Event handlers, each bound to its control in the constructor.
    void FillFromRecord();
    void ChooseSoundFile(QLineEdit* sender);
    void UpdateSoundPanel();
    void UpdateBombPanel();
    void RestoreStandardSounds();
    void AcceptOptions();
    void ShowHelp();

    QFileDialog* soundFileDialog() const { return soundFileDialog_; }
    // The sounds chosen so far: full paths or "Standard".
    const std::string& eraseSound() const { return eraseSound_; }
    const std::string& bombSound() const { return bombSound_; }
    const std::string& landingSound() const { return landingSound_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildForm();
    QWidget* BuildBasicPage();
    QWidget* BuildExtendedPage();
    QWidget* BuildSoundPage();
    // A page of key rows: labelTops has each row's label top, the lists sit 32 pixels apart.
    QWidget* BuildKeyPage(int pageIndex, const char* name, std::initializer_list<int> labelTops);
    void BuildButtons();
    void BindHandlers();
    void FitKeyLists();
    // The options as the controls show them now.
    SettingsRecord ChosenOptions() const;

    SettingsRecord& record_;
    // What the controls showed when the dialog opened (a hand-made value outside a spinner's
    // range shows as its nearest end): a control that still shows it was left alone.
    SettingsRecord shown_;
    SettingsStore& store_;
    SettingsDialogHooks hooks_;

    QTabWidget* pages_ = nullptr;
    QCheckBox* nextCheck_ = nullptr;
    QCheckBox* bombCheck_ = nullptr;
    EtchedPanel* bombPanel_ = nullptr;
    UpDownSpinner* bombOddsSpinner_ = nullptr;
    QGroupBox* designGroup_ = nullptr;
    QButtonGroup* designButtons_ = nullptr;
    UpDownSpinner* heightSpinner_ = nullptr;
    UpDownSpinner* widthSpinner_ = nullptr;
    UpDownSpinner* waitSpinner_ = nullptr;
    QCheckBox* soundCheck_ = nullptr;
    EtchedPanel* soundPanel_ = nullptr;
    QLineEdit* eraseSoundField_ = nullptr;
    QLineEdit* bombSoundField_ = nullptr;
    QLineEdit* landingSoundField_ = nullptr;
    QPushButton* standardSoundsButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QFileDialog* soundFileDialog_ = nullptr;

    // keyLists_[n - 1] edits Key n of the record; the fixed ones show the sideways moves.
    std::array<QComboBox*, 9> keyLists_{};
    std::array<QComboBox*, 4> fixedKeyLists_{};
    std::string eraseSound_;
    std::string bombSound_;
    std::string landingSound_;
};

}  // namespace tumbix
