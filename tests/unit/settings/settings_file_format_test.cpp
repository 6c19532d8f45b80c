// The store's file format on real files: awkward values come back as they went in, and the
// program's writes leave every line they do not set as it was.
#include <gtest/gtest.h>

#include <QBuffer>
#include <string>

#include "settings/settings_file_format.h"
#include "settings/settings_store.h"
#include "store_fixture.h"

namespace tumbix {
namespace {

// The text of every line of conf that starts with prefix, after it.
std::vector<std::string> LinesAfter(const std::string& conf, const std::string& prefix) {
    std::vector<std::string> found;
    size_t pos = 0;
    while (pos < conf.size()) {
        size_t end = conf.find('\n', pos);
        end = end == std::string::npos ? conf.size() : end;
        const std::string line = conf.substr(pos, end - pos);
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line.substr(prefix.size()));
        }
        pos = end + 1;
    }
    return found;
}

struct Awkward {
    std::string text;
    bool asTyped;  // written exactly as the text, as a player would type it
};

TEST_F(StoreTest, AwkwardValuesComeBackAsTheyWentIn) {
    const Awkward cases[] = {
        {"", true},
        {"Standard", true},
        {"/snd/a,b.wav", true},
        {"a,b;c=d", true},
        {"=", true},
        {";starts like a comment", true},
        {"#starts like a comment", true},
        {"[Setup]", true},
        {"back\\slash\\", true},
        {"\\\"", true},
        {"in \"quotes\" inside", true},
        {"\"opening only", true},
        {"closing only\"", true},
        {"\"", true},
        {"@Variant(\\0\\0\\0\\x2)", true},
        {"/home/ユーザー/音/けし.wav", true},
        {"inner  blanks", true},
        // These would not read back as typed, so they are written quoted.
        {"\"whole in quotes\"", false},
        {"\"\"", false},
        {" lead", false},
        {"trail ", false},
        {" both ", false},
        {"\tstarts with a tab", false},
        {"line\nbreak", false},
        {"carriage\rreturn", false},
        {"ends in a line break\n", false},
        {std::string("nul\0inside", 10), false},
        {"\x01"
         "a hex digit after a code",
         false},
        {"\x7f", false},
        {" \"mixed\\ ,;=#\" ", false},
    };
    for (const Awkward& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        FreshLocation();
        WriteConf("; kept\n[Sound]\nBOM=/b.wav\n");
        SettingsStore().WriteString("Sound", "ERASE", c.text);
        EXPECT_EQ(SettingsStore().ReadString("Sound", "ERASE", "Standard"), c.text);
        const std::string conf = ReadConf();
        const std::vector<std::string> lines = LinesAfter(conf, "ERASE=");
        ASSERT_EQ(lines.size(), 1u) << conf;
        if (c.asTyped) {
            EXPECT_EQ(lines.front(), c.text);
        } else {
            EXPECT_EQ(lines.front().front(), '"');
        }
        EXPECT_EQ(conf.rfind("; kept\n[Sound]\nBOM=/b.wav\n", 0), 0u) << conf;
    }
}

// Earlier versions wrote a value with a comma, a semicolon or blanks at either end in quotes,
// with backslash escapes; such a file reads as it did then.
TEST(SettingsFileFormat, QuotedValuesAreUnescaped) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"("a,b")", "a,b"},
        {R"(" x ")", " x "},
        {R"("\\\"")", "\\\""},
        {R"("\a\b\f\n\r\t\v\'\?")", "\a\b\f\n\r\t\v'?"},
        {R"("\x41\x3042")", QString::fromUtf8("Aあ")},
        {R"("\0\101")", QString(QChar(0)) + "A"},
        {R"("\x")", R"("\x")"},    // a code needs a digit
        {R"("\q")", R"("\q")"},    // no such escape
        {R"("a"b")", R"("a"b")"},  // a bare quote inside
        {R"("\")", R"("\")"},      // an escape cut off
        {R"("\xD800")", R"("\xD800")"},
        {R"("\x110000")", R"("\x110000")"},
    };
    for (const auto& [raw, text] : cases) {
        SCOPED_TRACE(raw.toStdString());
        EXPECT_EQ(DecodeSettingsValue(raw), text);
    }
}

struct KeptCase {
    const char* label;
    std::string before;
    void (*write)(SettingsStore&);
    std::string after;
};

// Everything the program does not set stays byte for byte: comments, unknown keys and
// sections, blanks, line ends, and values typed in another form than the program writes.
TEST_F(StoreTest, ProgramWritesKeepEverythingTheyDoNotSet) {
    const std::string handEdited =
        "; Tumbix options, edited by hand\r\n"
        "# Top and Left are where the window was\r\n"
        "[Setup]\r\n"
        "Wait = 300\r\n"
        "Top=5\r\n"
        "Unknown=a,b;c\r\n"
        "Left=7\r\n"
        "\r\n"
        "[Game]\r\n"
        "Next=2\r\n"
        "Bmp=0\r\n"
        "[Extra]\r\n"
        "Foo=\"bar\"\r\n"
        "[Sound]\r\n"
        "ERASE=/snd/a,b.wav\r\n"
        "BOM=/snd/x.wav\r\n"
        "; sound notes";
    SettingsRecord asStored;
    asStored.Wait = 300;
    asStored.Next = true;
    asStored.ERASE = "/snd/a,b.wav";
    asStored.BOM = "/snd/x.wav";

    const KeptCase cases[] = {
        {"the same position", handEdited, [](SettingsStore& s) { WriteWindowPosition(s, 5, 7); },
         handEdited},
        {"a new position", handEdited, [](SettingsStore& s) { WriteWindowPosition(s, 11, -3); },
         "; Tumbix options, edited by hand\r\n"
         "# Top and Left are where the window was\r\n"
         "[Setup]\r\n"
         "Wait = 300\r\n"
         "Top=11\r\n"
         "Unknown=a,b;c\r\n"
         "Left=-3\r\n"
         "\r\n"
         "[Game]\r\n"
         "Next=2\r\n"
         "Bmp=0\r\n"
         "[Extra]\r\n"
         "Foo=\"bar\"\r\n"
         "[Sound]\r\n"
         "ERASE=/snd/a,b.wav\r\n"
         "BOM=/snd/x.wav\r\n"
         "; sound notes"},
        {"OK with one option changed", handEdited,
         [](SettingsStore& s) {
             SettingsRecord record;
             LoadOptions(s, record);
             record.Bmp = 1;
             SaveOptions(s, record);
         },
         // Options the file lacks join their section after its last key, or a new section
         // at the end; the line ends follow the file's.
         "; Tumbix options, edited by hand\r\n"
         "# Top and Left are where the window was\r\n"
         "[Setup]\r\n"
         "Wait = 300\r\n"
         "Top=5\r\n"
         "Unknown=a,b;c\r\n"
         "Left=7\r\n"
         "SizeX=8\r\n"
         "SizeY=25\r\n"
         "\r\n"
         "[Game]\r\n"
         "Next=2\r\n"
         "Bmp=1\r\n"
         "Bomb=1\r\n"
         "Level=100\r\n"
         "[Extra]\r\n"
         "Foo=\"bar\"\r\n"
         "[Sound]\r\n"
         "ERASE=/snd/a,b.wav\r\n"
         "BOM=/snd/x.wav\r\n"
         "Enabeled=1\r\n"
         "GND=Standard\r\n"
         "; sound notes\r\n"
         "\r\n"
         "[Key]\r\n"
         "Key1=2\r\nKey2=0\r\nKey3=1\r\nKey4=3\r\nKey5=2\r\nKey6=2\r\nKey7=2\r\nKey8=1\r\n"
         "Key9=0\r\n"},
        {"a value typed twice: the one read is set", "[Setup]\nTop=1\nTop=2\nLeft=0\n",
         [](SettingsStore& s) { WriteWindowPosition(s, 3, 0); }, "[Setup]\nTop=1\nTop=3\nLeft=0\n"},
        {"a byte-order mark and a section-less key", "\xEF\xBB\xBFLoose=1\n[Setup]\nTop=1\n",
         [](SettingsStore& s) { WriteWindowPosition(s, 2, 4); },
         "\xEF\xBB\xBFLoose=1\n[Setup]\nTop=2\nLeft=4\n"},
    };
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.label);
        FreshLocation();
        WriteConf(c.before);
        {
            SettingsStore store;
            c.write(store);
        }
        EXPECT_EQ(ReadConf(), c.after);
    }
    // The hand-edited file reads as intended.
    FreshLocation();
    WriteConf(handEdited);
    SettingsRecord record;
    LoadOptions(SettingsStore(), record);
    EXPECT_EQ(record.Wait, asStored.Wait);
    EXPECT_EQ(record.Next, asStored.Next);
    EXPECT_EQ(record.ERASE, asStored.ERASE);
    EXPECT_EQ(record.BOM, asStored.BOM);
}

// The format on its own, as QSettings calls it for a file that is not there yet.
TEST(SettingsFileFormat, NewFileHasOneSectionPerGroup) {
    QSettings::SettingsMap map;
    map.insert("Setup/Top", "1");
    map.insert("Sound/ERASE", " a ");
    map.insert("Setup/Left", "2");
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WriteSettingsFile(out, map));
    EXPECT_EQ(out.data().toStdString(), "[Setup]\nLeft=2\nTop=1\n\n[Sound]\nERASE=\" a \"\n");
}

}  // namespace
}  // namespace tumbix
