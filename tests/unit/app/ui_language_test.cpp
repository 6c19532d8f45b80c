// The choice of the texts' language (stored choice, desktop's list, installed catalogues), the
// help text in that language, and the stored choice read back.
#include "app/language/ui_language.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/language/data_paths.h"
#include "app/window/comfort_options.h"
#include "settings/settings_store.h"
#include "tests/unit/settings/store_fixture.h"

namespace tumbix {
namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

TEST(PickLanguage, StoredChoiceThenFirstDesktopLanguageWithATranslationThenJapanese) {
    const QStringList installed = {"ja", "en", "pt_BR"};
    struct Case {
        const char* stored;
        QStringList desktop;  // as QLocale::uiLanguages() lists them
        const char* expected;
    };
    const Case cases[] = {
        {"", {"C"}, "ja"},  // LANG=C: today's texts
        {"", {}, "ja"},
        {"", {"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {"", {"ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US", "en-US"}, "ja"},  // ja:en
        {"", {"en", "en-Latn-US", "en-US"}, "en"},                               // LANGUAGE=en
        {"", {"en-US", "en-Latn-US", "en"}, "en"},                               // en_US
        {"", {"en-GB", "en-Latn-GB"}, "en"},  // no plain "en" in the list
        {"", {"de-DE", "de-Latn-DE", "de"}, "ja"},
        {"", {"de-DE", "de", "en-US", "en"}, "en"},  // the first with a translation
        {"", {"pt-BR"}, "pt_BR"},                    // language and country
        {"", {"pt-PT", "pt"}, "ja"},                 // Brazil's is not Portugal's
        {"en", {"ja-JP", "ja"}, "en"},               // the stored choice outweighs the desktop
        {"ja", {"en-US", "en"}, "ja"},
        {"EN", {"ja"}, "en"},
        {"fr", {"en-US"}, "en"},  // a choice without a catalogue: the desktop's
        {"fr", {"C"}, "ja"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickLanguage(c.stored, c.desktop, installed), QString(c.expected))
            << "stored '" << c.stored << "', desktop " << c.desktop.join(':').toStdString();
    }
}

TEST(PickLanguage, EnglishWithoutItsCatalogueIsJapanese) {
    EXPECT_EQ(PickLanguage("en", {"en-US", "en"}, {"ja"}), "ja");
}

TEST(AvailableLanguages, TheCataloguesInTheFolderAndAlwaysJapanese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"tumbix_en.qm", "tumbix_ja.qm", "tumbix_pt_BR.qm", "qtbase_de.qm",
                             "tumbix_fr.ts", "tumbix_.qm"}) {
        Touch(dir.filePath(name));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("tumbix_de.qm"));  // a folder is no catalogue
    EXPECT_EQ(AvailableLanguages(dir.path()), (QStringList{"ja", "en", "pt_BR"}));
    EXPECT_EQ(AvailableLanguages(dir.filePath("missing")), QStringList{"ja"});
}

TEST(FindHelpFile, TheTextInTheLanguageFirstFromEitherFolderThenTheJapaneseOne) {
    QTemporaryDir current;
    QTemporaryDir data;
    ASSERT_TRUE(current.isValid() && data.isValid());
    EXPECT_EQ(HelpFileName("ja"), "Tumbix.txt");
    EXPECT_EQ(HelpFileName("en"), "Tumbix.en.txt");

    Touch(current.filePath("Tumbix.txt"));
    Touch(data.filePath("Tumbix.txt"));
    // No English text anywhere: the Japanese one rather than nothing.
    EXPECT_EQ(FindHelpFile(current.path(), data.path(), "en"), current.filePath("Tumbix.txt"));
    // The installed English text before the current folder's Japanese one.
    Touch(data.filePath("Tumbix.en.txt"));
    EXPECT_EQ(FindHelpFile(current.path(), data.path(), "en"), data.filePath("Tumbix.en.txt"));
    // The current folder first, as for the Japanese text.
    Touch(current.filePath("Tumbix.en.txt"));
    EXPECT_EQ(FindHelpFile(current.path(), data.path(), "en"), current.filePath("Tumbix.en.txt"));
    // Japanese shows the Japanese text whatever else is there.
    EXPECT_EQ(FindHelpFile(current.path(), data.path(), "ja"), current.filePath("Tumbix.txt"));
    EXPECT_EQ(FindHelpFile(current.path(), data.path()), current.filePath("Tumbix.txt"));
}

class StoredLanguage : public StoreTest {};

TEST_F(StoredLanguage, ReadsTheMenusChoicesAndFollowsTheDesktopForAnythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"[Setup]\nLanguage=en\n", "en"},
        {"[Setup]\nLanguage=ja\n", "ja"},
        {"[Setup]\nLanguage= EN \n", "en"},
        {"[Setup]\nLanguage=fr\n", ""},
        {"[Setup]\nLanguage=\n", ""},
        {"[Setup]\nLanguage=en,ja\n", ""},
    };
    for (const auto& [conf, expected] : cases) {
        FreshLocation();
        WriteConf(conf);
        const SettingsStore store;
        EXPECT_EQ(LoadComfortOptions(store).language, expected) << conf;
    }
}

TEST_F(StoredLanguage, TheChoiceIsStoredUnderItsOwnKeyBesideTheOtherComforts) {
    WriteConf("[Setup]\nZoom=2\n");
    SettingsStore store;
    const ComfortOptions before = LoadComfortOptions(store);
    ComfortOptions options = before;
    options.language = "en";
    EXPECT_EQ(SaveComfortOptions(store, before, options), std::nullopt);
    const std::string conf = ReadConf();
    EXPECT_NE(conf.find("Language=en"), std::string::npos) << conf;
    EXPECT_NE(conf.find("Zoom=2"), std::string::npos) << conf;
    const SettingsStore again;
    EXPECT_EQ(LoadComfortOptions(again).language, "en");
}

// Two instances: each writes only the menu's options its player changed, so neither undoes the
// other's; a choice taken back (the volume dialog's Cancel) writes nothing at all.
TEST_F(StoredLanguage, EachInstanceWritesOnlyWhatItsPlayerChanged) {
    WriteConf("[Setup]\nVolume=80\n");
    SettingsStore first;
    SettingsStore second;
    const ComfortOptions firstBefore = LoadComfortOptions(first);
    const ComfortOptions secondBefore = LoadComfortOptions(second);

    ComfortOptions secondAfter = secondBefore;
    secondAfter.volume = 50;
    EXPECT_EQ(SaveComfortOptions(second, secondBefore, secondAfter), std::nullopt);
    ComfortOptions firstAfter = firstBefore;  // still thinks the volume is 80
    firstAfter.symbols = !firstBefore.symbols;
    firstAfter.zoom = 3;
    EXPECT_EQ(SaveComfortOptions(first, firstBefore, firstAfter), std::nullopt);
    const SettingsStore reread;
    const ComfortOptions both = LoadComfortOptions(reread);
    EXPECT_EQ(both.volume, 50) << ReadConf();
    EXPECT_EQ(both.symbols, firstAfter.symbols);
    EXPECT_EQ(both.zoom, 3);

    const std::string before = ReadConf();
    EXPECT_EQ(SaveComfortOptions(first, firstAfter, firstAfter), std::nullopt);
    EXPECT_EQ(ReadConf(), before);
    EXPECT_EQ(ReadConf().find("OwnKeyRepeat"), std::string::npos) << "left alone, not written";
}

}  // namespace
}  // namespace tumbix
