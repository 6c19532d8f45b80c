// The settings dialog's pages as a player reads them, in Japanese and in English: each page's
// title and, top to bottom, each control's label, range and step or choices. The browser page's
// settings panel is held to the same descriptions (tests/web/settings_pages*.json), so the two
// cannot drift apart.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>
#include <algorithm>

#include "settings/up_down_spinner.h"
#include "settings_dialog_fixture.h"

using namespace tumbix;

namespace {

// A control the player sets, with the name it is known by: its own text, or the accessible
// name given from the label beside it.
struct Control {
    QWidget* widget;
    QPoint at;  // its top-left corner on the page
};

QJsonArray Texts(const QStringList& texts) {
    QJsonArray out;
    for (const QString& text : texts) {
        out.append(text);
    }
    return out;
}

QJsonObject Describe(QWidget* widget) {
    // Disabled by itself, not by a panel that follows a check box: a key whose action is fixed.
    const bool fixed = widget->testAttribute(Qt::WA_ForceDisabled);
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        return {{"label", check->text()}, {"kind", "check"}};
    }
    if (auto* spinner = qobject_cast<UpDownSpinner*>(widget)) {
        return {{"label", spinner->accessibleName()},
                {"kind", "number"},
                {"min", spinner->Min()},
                {"max", spinner->Max()},
                {"step", spinner->Increment()}};
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        QStringList items;
        for (const QRadioButton* item : group->findChildren<QRadioButton*>()) {
            items.append(item->text());
        }
        return {{"label", group->title()}, {"kind", "choice"}, {"choices", Texts(items)}};
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->itemText(i));
        }
        QJsonObject row{
            {"label", list->accessibleName()}, {"kind", "choice"}, {"choices", Texts(items)}};
        if (fixed) {
            row.insert("fixed", true);
        }
        return row;
    }
    return {{"label", widget->accessibleName()}, {"kind", "file"}};
}

// The controls of a page in reading order, top to bottom and then left to right; the edits
// that only show a spinner's number are part of the spinner.
std::vector<Control> Controls(QWidget* page) {
    std::vector<Control> controls;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        const bool named = qobject_cast<QLineEdit*>(w) != nullptr && !w->accessibleName().isEmpty();
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<UpDownSpinner*>(w) ||
            qobject_cast<QGroupBox*>(w) || qobject_cast<QComboBox*>(w) || named) {
            controls.push_back({w, w->mapTo(page, QPoint(0, 0))});
        }
    }
    std::ranges::sort(controls, [](const Control& a, const Control& b) {
        return std::pair(a.at.y(), a.at.x()) < std::pair(b.at.y(), b.at.x());
    });
    return controls;
}

QJsonArray DescribePages(QTabWidget* pages) {
    QJsonArray out;
    for (int i = 0; i < pages->count(); ++i) {
        QJsonArray rows;
        for (const Control& c : Controls(pages->widget(i))) {
            rows.append(Describe(c.widget));
        }
        out.append(QJsonObject{{"title", pages->tabText(i)}, {"rows", rows}});
    }
    return out;
}

}  // namespace

class TestSettingsDialogPages : public QObject {
    Q_OBJECT

  private slots:
    void init() { fixture_.Fresh(); }

    void pagesMatchTheSharedDescription_data() {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("description");
        QTest::newRow("Japanese") << QString() << QStringLiteral(TUMBIX_SETTINGS_PAGES);
        QTest::newRow("English") << QStringLiteral(TUMBIX_ENGLISH_CATALOGUE)
                                 << QStringLiteral(TUMBIX_SETTINGS_PAGES_EN);
    }

    void pagesMatchTheSharedDescription() {
        QFETCH(QString, catalogue);
        QFETCH(QString, description);
        QTranslator english;
        if (!catalogue.isEmpty()) {
            QVERIFY2(english.load(catalogue), qPrintable(catalogue));
            QCoreApplication::installTranslator(&english);
        }
        SettingsRecord record;
        QPointer<SettingsDialog> dialog = fixture_.Open(record);
        auto* pages = dialog->findChild<QTabWidget*>("pages");
        QVERIFY(pages != nullptr);
        const QJsonArray shown = DescribePages(pages);
        QCoreApplication::removeTranslator(&english);
        QFile file(description);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QJsonArray expected = QJsonDocument::fromJson(file.readAll()).array();
        if (shown != expected) {
            qWarning().noquote() << "the dialog shows:\n"
                                 << QJsonDocument(shown).toJson(QJsonDocument::Indented);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shown, expected);
    }

    // The name a control is described by is the text of a label on its page (the one beside
    // it or the caption over its panel), so the description says what the player reads.
    void namesAreShownLabels() {
        SettingsRecord record;
        QPointer<SettingsDialog> dialog = fixture_.Open(record);
        auto* pages = dialog->findChild<QTabWidget*>("pages");
        QVERIFY(pages != nullptr);
        int named = 0;
        for (int i = 0; i < pages->count(); ++i) {
            QStringList labels;
            for (const QLabel* label : pages->widget(i)->findChildren<QLabel*>()) {
                labels.append(label->text());
            }
            for (const Control& c : Controls(pages->widget(i))) {
                const QString name = c.widget->accessibleName();
                if (qobject_cast<QCheckBox*>(c.widget) || qobject_cast<QGroupBox*>(c.widget)) {
                    continue;  // named by their own text
                }
                ++named;
                QVERIFY2(labels.contains(name),
                         qPrintable(QStringLiteral("%1 on page %2 is named \"%3\"")
                                        .arg(c.widget->objectName(), pages->tabText(i), name)));
            }
        }
        QCOMPARE(named, 4 + 13 + 3);  // spinners, key lists, sound fields
    }

  private:
    SettingsDialogFixture fixture_;
};

QTEST_MAIN(TestSettingsDialogPages)
#include "tst_settings_dialog_pages.moc"
