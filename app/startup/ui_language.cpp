// Choosing the language of the program's texts and installing its catalogues.
#include "app/startup/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "app/startup/data_paths.h"
#include "app/startup/qm_catalogue.h"
#include "files/bounded_file.h"
#include "resources/message_format.h"
#include "resources/string_table.h"

namespace tumbix {

namespace {

// The installed language and its translators, shared by every call through Current();
// programCatalogue holds the bytes the program's translator was loaded from, and Qt reads that
// memory in place rather than copying it, so it must outlive the translator.
struct Installed {
    QString language = QString::fromLatin1(kSourceLanguage);
    std::unique_ptr<QTranslator> program;
    QByteArray programCatalogue;  // what the program's translator reads, kept while it is used
    std::unique_ptr<QTranslator> qt;
};

// A function-local static, made on the first call and shared for the rest of the process.
Installed& Current() {
    static Installed installed;
    return installed;
}

// "en-US", "en_US" and "EN-us" all name the same language and country: "en_us".
QString Normalised(const QString& name) {
    return name.toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
}

// Null when the file is not found or Qt will not install it; the unique_ptr then deletes the
// translator, so nothing is left registered with Qt.
std::unique_ptr<QTranslator> Load(const QString& name, const QString& dir) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, dir) || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}

// The program's own catalogue, read whole and checked before Qt's reader sees it; null with
// the reason in *fault when it is missing, too large, damaged or refused.
std::unique_ptr<QTranslator> LoadCatalogue(const QString& path, QByteArray& bytes, QString* fault) {
    std::string why;
    const std::optional<BoundedRead> read =
        ReadBoundedFile(QFile::encodeName(path).toStdString(), kLargestCatalogueBytes, true, &why);
    if (!read) {
        *fault = QString::fromStdString(why);
        return nullptr;
    }
    // The bytes go into the caller's buffer, Current().programCatalogue, before they are checked,
    // so a translator that loads them reads memory that stays alive after this returns.
    bytes = QByteArray::fromStdString(read->bytes);
    *fault = CatalogueFault(bytes);
    if (!fault->isEmpty()) {
        return nullptr;
    }
    auto translator = std::make_unique<QTranslator>();
    // The int cast cannot overflow, because the read above is capped at kLargestCatalogueBytes.
    if (!translator->load(reinterpret_cast<const uchar*>(bytes.constData()),
                          static_cast<int>(bytes.size())) ||
        !QCoreApplication::installTranslator(translator.get())) {
        *fault = QStringLiteral("Qt's reader refused it");
        return nullptr;
    }
    return translator;
}

// Looks a string table text up under kStringTableContext; the copy gives translate the
// NUL-terminated string it needs, and with no translation Qt returns the source text.
std::string TranslateTableText(std::string_view source) {
    return QCoreApplication::translate(kStringTableContext, std::string(source).c_str())
        .toStdString();
}

}  // namespace

// The lists are compared in normalised form, but the entry is returned as spelled in available.
// The stored choice comes first, then each desktop language in order, else the source language.
// For example, with stored empty, desktop {"de-DE", "en-GB"} and available {"ja", "en"}, the
// candidates are "de_de", "de", "en_gb" and then "en", which matches and returns "en".
QString PickLanguage(const QString& stored, const QStringList& uiLanguages,
                     const QStringList& available) {
    QStringList offered;
    for (const QString& language : available) {
        offered << Normalised(language);
    }
    // An empty result stands for not offered; the callers test for it.
    const auto find = [&](const QString& wanted) -> QString {
        const qsizetype at = offered.indexOf(wanted);
        return at >= 0 ? available[at] : QString();
    };
    if (!stored.isEmpty()) {
        if (const QString language = find(Normalised(stored)); !language.isEmpty()) {
            return language;
        }
    }
    for (const QString& entry : uiLanguages) {
        const QString wanted = Normalised(entry);
        // "en_latn_us" (language, script, country) also names "en"; "c" names none.
        for (const QString& candidate : {wanted, wanted.section(QLatin1Char('_'), 0, 0)}) {
            if (const QString language = find(candidate); !language.isEmpty()) {
                return language;
            }
        }
    }
    return QString::fromLatin1(kSourceLanguage);
}

QString TranslationsDir() {
    return QDir(InstalledDataDir(QCoreApplication::applicationDirPath()))
        .filePath(QStringLiteral("translations"));
}

// Starts with the source language, then adds the names between the 7-character "tumbix_" and the
// 3-character ".qm", sorted by file name. "tumbix_en.qm" gives mid(7, 12 - 10) = "en".
// "tumbix_.qm" gives an empty name, which is skipped, and a name already listed is not added
// again.
QStringList AvailableLanguages(const QString& dir) {
    QStringList languages = {QString::fromLatin1(kSourceLanguage)};
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("tumbix_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString language = file.mid(7, file.size() - 7 - 3);
        if (!language.isEmpty() && !languages.contains(language)) {
            languages << language;
        }
    }
    return languages;
}

QString ChosenLanguage(const QString& stored) {
    return PickLanguage(stored, QLocale::system().uiLanguages(),
                        AvailableLanguages(TranslationsDir()));
}

// Both old translators are removed from Qt before they are deleted, so Qt never keeps a pointer to
// a freed one. The language is reset to the source first, so a failed catalogue leaves
// CurrentLanguage() at the source. The Qt catalogue is loaded only when the program's own one
// succeeds or is not needed, and a missing Qt catalogue is not reported.
void InstallLanguage(const QString& language) {
    Installed& installed = Current();
    for (auto* translator : {installed.program.get(), installed.qt.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    installed.program.reset();
    installed.qt.reset();
    installed.language = QString::fromLatin1(kSourceLanguage);
    if (language != QLatin1String(kSourceLanguage)) {
        // A catalogue that cannot be used leaves every text in the source language, as if the
        // language had no catalogue: told once, never a crash or a mix of two languages.
        const QString path =
            QDir(TranslationsDir()).filePath(QStringLiteral("tumbix_%1.qm").arg(language));
        QString fault;
        installed.program = LoadCatalogue(path, installed.programCatalogue, &fault);
        if (!installed.program) {
            std::fprintf(stderr,
                         "tumbix: the texts' catalogue %s cannot be used (%s); they stay "
                         "in Japanese\n",
                         qPrintable(QDir::toNativeSeparators(path)), qPrintable(fault));
            // The table translator is set on the failure path too, so table texts go through Qt's
            // lookup, which returns them unchanged.
            SetStringTableTranslator(&TranslateTableText);
            return;
        }
    }
    installed.qt = Load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed.language = language;
    SetStringTableTranslator(&TranslateTableText);
}

QString CurrentLanguage() {
    return Current().language;
}

// Looks in the working directory and the installed data folder, for the language installed now.
QString FindHelpFile() {
    return FindHelpFile(QDir::currentPath(),
                        InstalledDataDir(QCoreApplication::applicationDirPath()),
                        CurrentLanguage());
}

}  // namespace tumbix
