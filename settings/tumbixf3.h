// TSetform, the modal dialog "各種設定" that edits every option of the settings record.
#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "settings/settings_record.h"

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
class TKvPanel;
class TUpDown;

// What the dialog asks of the main window besides the record and the store.
struct SetformHooks {
    // Reloads the tile images in the given design (0 fruit, anything else blocks).
    std::function<void(int32_t design)> LoadPieceImages;
    // The warning beep for a chosen file that does not exist, sounded whether sound is on or not.
    std::function<void()> WarningBeep;
};

// Filled from the record when created; OK writes the store and the record, Cancel, Escape and
// the close box leave both untouched. The dialog frees itself once it has closed, so it must be
// created with new, one for each use.
class TSetform : public QDialog {
    Q_OBJECT

  public:
    TSetform(SettingsRecord& record, SettingsStore& store, SetformHooks hooks,
             QWidget* parent = nullptr);

    // Event handlers, each bound to its control in the constructor.
    void FormCreate();
    void FormClose();
    void Button1Click(QLineEdit* sender);
    void SoundCheckClick();
    void BomCheckClick();
    void ButtonStdClick();
    void Button3Click();
    void HelpButtonClick();

    QFileDialog* openDialog() const { return OpenDialog1; }
    // The sounds chosen so far: full paths or "Standard".
    const std::string& eraseFile() const { return EraseFile; }
    const std::string& bomFile() const { return BomFile; }
    const std::string& gndFile() const { return GndFile; }

  public slots:
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildForm();
    QWidget* BuildBasicPage();
    QWidget* BuildExtendedPage();
    QWidget* BuildSoundPage();
    QWidget* BuildKeyPage1();
    QWidget* BuildKeyPage2();
    void BuildButtons();
    void BindHandlers();
    void FitKeyLists();
    void WriteOptions();
    void CopyOptionsToRecord();
    void SaveKeys();

    SettingsRecord& record_;
    SettingsStore& store_;
    SetformHooks hooks_;

    QTabWidget* PageControl1 = nullptr;
    QCheckBox* NextCheck = nullptr;
    QCheckBox* BomCheck = nullptr;
    TKvPanel* KvPanel1 = nullptr;
    TUpDown* SUpDown = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* RadioItems = nullptr;
    TUpDown* YUpDown = nullptr;
    TUpDown* XUpDown = nullptr;
    TUpDown* WaitBUpDate = nullptr;
    QCheckBox* SoundCheck = nullptr;
    TKvPanel* KvPanel4 = nullptr;
    QLineEdit* WName1 = nullptr;
    QLineEdit* WName2 = nullptr;
    QLineEdit* WName3 = nullptr;
    QPushButton* ButtonStd = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* HelpButton = nullptr;
    QFileDialog* OpenDialog1 = nullptr;

    // KeyBoxes[n - 1] edits Key n of the record.
    std::array<QComboBox*, 9> KeyBoxes{};
    std::string EraseFile;
    std::string BomFile;
    std::string GndFile;
};

}  // namespace tumbix
