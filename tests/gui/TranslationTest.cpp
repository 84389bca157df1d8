// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German and French: the translation files hold every text of
// the window, finished, with the same placeholders, accelerators and
// shortcuts as the English; no translated text is cut off where the English
// one fits; the language follows --language, LANGUAGE and the locale; a
// message is translated with the parts that change kept.
#include "GuiTestSupport.h"

#include "Commands.h"
#include "Templates.h"
#include "TsFile.h"
#include "WindowTexts.h"
#include "app/LanguageOption.h"
#include "ui/Translation.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <map>
#include <set>

namespace {
using Key = TsKey;

// Both checks are non-fatal, so a bad file is reported here with its path and the caller still
// goes through whatever entries were read.
std::map<Key, TsEntry> ReadTranslations(const QString& path) {
    QString error;
    std::map<Key, TsEntry> entries = ReadTsFile(path, error);
    EXPECT_EQ(error, QString()) << path.toStdString();
    EXPECT_FALSE(entries.empty()) << path.toStdString();
    return entries;
}

// TPQ_SOURCE_DIR has to be a string literal, since the compiler joins it to the text after it.
// "de" gives res/translations/tpq482e_de.ts in the source tree.
QString TsPath(const QString& language) {
    return QString(TPQ_SOURCE_DIR "/res/translations/tpq482e_%1.ts").arg(language);
}

// The placeholders of a text in order of their numbers: "%1", "%d" ...
QStringList Placeholders(const QString& text) {
    QStringList found;
    // One character follows the percent sign, so "%12" is found as "%1". Being static, the
    // expression is compiled once for all calls.
    static const QRegularExpression placeholder("%[1-9d]");
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Sorting lets a translation put its placeholders in another order. Repeats stay in the list,
    // so a placeholder used twice in English must be used twice in the translation too.
    found.sort();
    return found;
}

// How many accelerator marks: "&" before a letter, "&&" being a plain "&".
int Accelerators(QString text) {
    // The pairs go first, or "Squelch && Kalibrierung" would count two marks instead of none. The
    // text is taken by value because it is edited here.
    text.replace("&&", "");
    return static_cast<int>(text.count('&'));
}

QString ShortcutPart(const QString& text) {
    // The tab stays in the result: "&New\tCtrl+N" gives "\tCtrl+N", and a text without a tab gives
    // an empty string. A translation that loses its shortcut therefore differs from the English.
    const qsizetype tab = text.indexOf('\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// The parameter is the language code that TsPath puts into the file name.
class TranslationFilesTest : public ::testing::TestWithParam<const char*> {};

// Compares in both directions: each text of the tables must have a good entry in the file, and
// each entry of the file must still be in the tables.
TEST_P(TranslationFilesTest, HoldEveryTextOfTheWindowFinishedAndFaithful) {
    const std::map<Key, TsEntry> entries = ReadTranslations(TsPath(GetParam()));
    // Context and text together make the key, so the same text in two contexts needs two entries,
    // while one listed twice in the tables is checked once.
    std::set<Key> texts;
    for (const TranslatableText& text : TranslatableTexts())
        texts.insert({QString::fromStdString(text.context), QString::fromStdString(text.text)});
    for (const Key& key : texts) {
        const std::string where = (key.first + " \"" + key.second + "\"").toStdString();
        const auto found = entries.find(key);
        // The failure does not end the test, so one run names all the missing texts. The rest of
        // the loop reads the entry and must be skipped without one.
        if (found == entries.end()) {
            ADD_FAILURE() << "no entry for " << where << " (cmake --build BUILD --target "
                          << "update-translations, then translate it)";
            continue;
        }
        const TsEntry& entry = found->second;
        // An empty type is what marks an entry as finished; any type at all fails here, and so
        // does an empty translation.
        EXPECT_TRUE(entry.type.isEmpty() && !entry.translation.isEmpty())
            << "unfinished: " << where;
        // The key's second part is the English text itself, so the source text is the measure for
        // placeholders, accelerators and shortcut alike.
        EXPECT_EQ(Placeholders(entry.translation), Placeholders(key.second))
            << "placeholders differ: " << where;
        EXPECT_EQ(Accelerators(entry.translation), Accelerators(key.second))
            << "accelerators differ: " << where;
        EXPECT_EQ(ShortcutPart(entry.translation), ShortcutPart(key.second))
            << "shortcut differs: " << where;
    }
    // The other direction. The type is looked at as well because an entry can be marked as dropped
    // while its text is still in the tables.
    for (const auto& [key, entry] : entries)
        EXPECT_TRUE(texts.count(key) == 1 && entry.type != "obsolete" && entry.type != "vanished")
            << "obsolete: " << (key.first + " \"" + key.second + "\"").toStdString();
}

// The lambda ends each test's name in its language, "/de" or "/fr", instead of an index.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFilesTest, ::testing::Values("de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

// The checks of the file test catch a faulty entry, so a faulty file fails.
TEST(TranslationChecks, SeeDroppedPlaceholdersAndAccelerators) {
    // The number counts, not just the presence of a placeholder: "%1" does not stand in for "%2".
    EXPECT_NE(Placeholders("PORT%1 kann nicht geöffnet werden"), Placeholders("Fail to open %2"));
    EXPECT_NE(Placeholders("%d Bytes"), Placeholders("Bytes"));
    // A changed order is allowed, as both sides sort to "%1", "%2".
    EXPECT_EQ(Placeholders("%2 von %1"), Placeholders("%1 of %2"));
    EXPECT_NE(Accelerators("&Datei"), Accelerators("File"));
    EXPECT_EQ(Accelerators("Squelch && Kalibrierung"), Accelerators("Squelch"));
    // Key names stay English in the files: "Strg+N" for "Ctrl+N" counts as a different shortcut.
    EXPECT_NE(ShortcutPart("&Neu\tStrg+N"), ShortcutPart("&New\tCtrl+N"));
}

// Installs a language while it lives, English again after it.
class ScopedLanguage {
public:
    // A constructor cannot use the ASSERT macros, which return from the function, so a language
    // that fails to install is recorded and the test runs on.
    explicit ScopedLanguage(const QString& language) { EXPECT_TRUE(InstallLanguage(language)); }
    // Goes back to English, not to the language before, so a scope inside another would leave the
    // outer one in English.
    ~ScopedLanguage() { InstallLanguage("en"); }
    // A copy's destructor would switch to English while the first object is still meant to hold
    // its language.
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// The width (and lines) a text control needs, and what it has.
struct Fit {
    // A height of 0 means that only the width is measured, as for buttons and group boxes.
    QSize needed;
    QSize available;
    // Kept for the failure message; the checks compare sizes only.
    QString text;
};

// Every text control of the window by its place: "146/1021".
std::map<QString, Fit> TextFits(const QWidget& window) {
    std::map<QString, Fit> fits;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        QSize needed;
        QString text;
        // A label is measured in both directions by its size hint, since its text may run over
        // several lines. Labels that show a picture are not measured as text.
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull())
            needed = (text = label->text()).isEmpty() ? QSize() : label->sizeHint();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            needed =
                (text = button->text()).isEmpty() ? QSize() : QSize(button->sizeHint().width(), 0);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            needed = QSize(group->fontMetrics().horizontalAdvance(text = group->title()), 0);
        if (needed.isEmpty() && needed.width() == 0)
            continue;
        QString place = widget->objectName();
        // Walks up to the window and puts each parent's name in front, so the path starts at the
        // window. The English and the translated run are matched by this path, so object names
        // must not depend on the language.
        for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
            place = parent->objectName() + "/" + place;
        // Controls with the same path share one entry, and the one found last stays.
        fits[place] = {needed, widget->size(), text};
    }
    return fits;
}

// The text controls of every template, built as their windows build them.
std::map<QString, Fit> TemplateFits() {
    std::map<QString, Fit> fits;
    for (const DialogTemplate* tpl : g_allTemplates) {
        // The dialog lives for one round only. TextFits hands back sizes and texts, not pointers
        // to widgets, so the result outlives it.
        QDialog host;
        BuildTemplate(*tpl, host);
        // merge leaves an entry alone if its place is already there, so the first template to fill
        // a place wins.
        fits.merge(TextFits(host));
    }
    return fits;
}

// GuiFixture already brings the test base class, so the parameter comes from WithParamInterface;
// TestWithParam would add that base a second time.
class TranslatedWindowTest : public GuiFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The text controls of the main window (form, sheet and its pages) and
    // of every template.
    std::map<QString, Fit> WindowFits() {
        Start();
        for (int page = 0; page < View().Sheet()->count(); ++page)
            View().Sheet()->setCurrentIndex(page); // every page built
        std::map<QString, Fit> fits = TextFits(Frame());
        // Where a template and the main window share a place, the main window's measurement is
        // kept.
        fits.merge(TemplateFits());
        return fits;
    }
};

TEST_P(TranslatedWindowTest, CutsNoTextOffWhereTheEnglishFits) {
    // Must be taken before the language is installed on the next line, as it is the yardstick for
    // the translated run.
    const std::map<QString, Fit> english = WindowFits();
    const ScopedLanguage language(GetParam());
    const std::map<QString, Fit> translated = WindowFits();
    // Stops here if a control appears in one language only. After that, at() throws for a place
    // the English run lacks, which fails the test too.
    ASSERT_EQ(translated.size(), english.size());
    for (const auto& [place, fit] : translated) {
        const Fit& own = english.at(place);
        // The limit is the larger of the room there is and what the English needs. In a control 80
        // wide, an English text of 60 allows a translation up to 80; an English text of 90,
        // already too wide, allows one up to 90.
        EXPECT_LE(fit.needed.width(), std::max(fit.available.width(), own.needed.width()))
            << place.toStdString() << " \"" << fit.text.toStdString() << "\" is cut off";
        // Can only fail for labels, the other controls having a needed height of 0.
        EXPECT_LE(fit.needed.height(), std::max(fit.available.height(), own.needed.height()))
            << place.toStdString() << " \"" << fit.text.toStdString() << "\" is cut off below";
    }
}

TEST_P(TranslatedWindowTest, ShowsMenusToolTipsPagesAndMessagesTranslated) {
    // The language goes in before Start, so that the window is built with it.
    const ScopedLanguage language(GetParam());
    Start();
    const bool german = std::string(GetParam()) == "de";
    EXPECT_EQ(Frame().menuBar()->actions().front()->text(), german ? "&Datei" : "&Fichier");
    EXPECT_EQ(Frame().Action(Cmd::FileSave)->toolTip(), german ? "Speichern" : "Enregistrer");
    EXPECT_EQ(View().Sheet()->tabText(0).trimmed(), german ? "KANALDATEN" : "CANAUX");
    EXPECT_EQ(TranslatedMessage("Fail to open PORT3"),
              german ? "PORT3 kann nicht geöffnet werden" : "Impossible d'ouvrir PORT3");
    // The number is carried over from the message: 12 appears in the translation although the
    // sentence around it is built differently.
    EXPECT_EQ(TranslatedMessage("Verify Fail! 12 bytes differ"),
              german ? "Prüfung fehlgeschlagen! 12 Bytes weichen ab"
                     : "Échec de la vérification ! 12 octets diffèrent");
}

// A refused write is a heading and a reason a line: each line is translated
// as a message of its own, its changing parts kept.
TEST_P(TranslatedWindowTest, TranslatesAHeadingAndItsReasonsLineByLine) {
    const ScopedLanguage language(GetParam());
    Start();
    const bool german = std::string(GetParam()) == "de";
    // Four lines in, four lines out. The file name, 7, 1822, the channel number and the count are
    // kept, and so is "TX frequency", which stays English inside the translated line.
    EXPECT_EQ(TranslatedMessage("The configuration cannot be written to a radio:\n"
                                "short.dat is 7 bytes; a configuration file is 1822 bytes\n"
                                "Channel 2: TX frequency is not a number\n"
                                "and 3 more"),
              german ? "Die Konfiguration kann nicht in ein Funkgerät geschrieben werden:\n"
                       "short.dat hat 7 Bytes; eine Konfigurationsdatei hat 1822 Bytes\n"
                       "Kanal 2: TX frequency ist keine Zahl\n"
                       "und 3 weitere"
                     : "La configuration ne peut pas être écrite dans une radio :\n"
                       "short.dat fait 7 octets ; un fichier de configuration fait 1822 octets\n"
                       "Canal 2 : TX frequency n'est pas un nombre\n"
                       "et 3 de plus");
    // Kept parts may change places: the model stands before the band in English and after it in
    // both translations.
    EXPECT_EQ(
        TranslatedMessage("Channel 3: RX 449.9000 MHz is outside the WQ640's 450\u2013490 MHz"),
        german ? "Kanal 3: RX 449.9000 MHz liegt außerhalb des Bereichs 450\u2013490 MHz des WQ640"
               : "Canal 3 : RX 449.9000 MHz est hors de la bande 450\u2013490 MHz du WQ640");
}

// A port another program holds names its holder, a copy from another
// computer names that computer; a box's detail is translated where a line
// is a text of the tables, the system's reason and a file's line stay.
TEST_P(TranslatedWindowTest, NamesHoldersAndHostsAndTranslatesTheDetailsTableLines) {
    const ScopedLanguage language(GetParam());
    Start();
    const bool german = std::string(GetParam()) == "de";
    EXPECT_EQ(TranslatedMessage("Recover the unsaved changes of site.dat from 2026-12-31 11:40, "
                                "written on bench2 (its window may still be open)?"),
              german ? "Die nicht gespeicherten Änderungen von site.dat vom 2026-12-31 11:40 "
                       "wiederherstellen (geschrieben auf bench2, sein Fenster ist vielleicht noch "
                       "offen)?"
                     : "Récupérer les modifications non enregistrées de site.dat du 2026-12-31 "
                       "11:40, écrites sur bench2 (sa fenêtre est peut-être encore ouverte) ?");
    EXPECT_EQ(TranslatedMessage("COM3 is in use by PID 812 (minicom)"),
              german ? "COM3 ist von PID 812 (minicom) belegt"
                     : "COM3 est occupé par le PID 812 (minicom)");
    // Holds no semicolon or line break, so the separators in the two checks below are the only
    // ones in the detail.
    const std::string hint = "brltty, the braille display service, takes CH340 adapters for "
                             "itself: see \"The programming cable\" in the user guide";
    const QString hintTranslated =
        german ? "brltty, der Dienst für Braillezeilen, nimmt CH340-Adapter für sich in Beschlag: "
                 "siehe „The programming cable“ in der Anleitung"
               : "brltty, le service des afficheurs braille, s'approprie les adaptateurs CH340 : "
                 "voir « The programming cable » dans le guide";
    // The system's reason stays English and the hint after it is translated. The separator follows
    // the language too, as French sets a space before the semicolon. QString around the choice
    // makes this a string concatenation, not pointer arithmetic.
    EXPECT_EQ(TranslatedDetail("No such file or directory; " + hint),
              "No such file or directory" + QString(german ? "; " : " ; ") + hintTranslated);
    // With a line break between them, each line is looked up by itself: the first is translated,
    // the second comes back unchanged.
    EXPECT_EQ(TranslatedDetail(hint + "\nline 3: no such column"),
              hintTranslated + "\nline 3: no such column");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, ::testing::Values("de", "fr"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(GuiFixture, EnglishIsTheTablesTextsLetterForLetter) {
    // German is installed first, so this tests the way back to English and not merely the state at
    // program start.
    const ScopedLanguage german("de");
    InstallLanguage("en");
    Start();
    EXPECT_EQ(Frame().menuBar()->actions().front()->text(), "&File");
    EXPECT_EQ(Frame().Action(Cmd::FileNew)->statusTip(), "Create a new document");
    // Compared without trimming, unlike the translated captions, because English must match the
    // table exactly, spaces included.
    EXPECT_EQ(View().Sheet()->tabText(0), QString(g_channelPageTemplate.caption));
    EXPECT_EQ(TranslatedMessage("Fail to open PORT3"), "Fail to open PORT3");
}

TEST(LanguageChoice, FollowsTheOptionThenLanguageThenTheLocale) {
    // An empty option means none was given; a null language or locale means the variable is not
    // set.
    struct Case {
        const char* option;
        const char* language; // LANGUAGE
        const char* locale;   // LC_ALL, LC_MESSAGES or LANG
        const char* chosen;
    };
    // The option wins over both variables. In "it:fr" the first language has no translation, so
    // the next is taken and the German locale is not asked; "en_GB:de" stops at its first entry,
    // English. With "it" and a Spanish locale nothing fits, and English remains.
    const Case cases[] = {
        {"", nullptr, nullptr, "en"},
        {"", nullptr, "C", "en"},
        {"", nullptr, "C.UTF-8", "en"},
        {"", "de", "C", "en"}, // LANGUAGE counts only with a locale set
        {"", nullptr, "de_DE.UTF-8", "de"},
        {"", nullptr, "fr_FR.UTF-8", "fr"},
        {"", nullptr, "fr_CA@euro", "fr"},
        {"", "en", "de_DE.UTF-8", "en"},
        {"", "en_GB:de", "fr_FR.UTF-8", "en"},
        {"", "it:fr", "de_DE.UTF-8", "fr"},
        {"", "it", "es_ES.UTF-8", "en"},
        {"en", "de", "de_DE.UTF-8", "en"},
        {"de", nullptr, "C", "de"},
        {"fr", "en", "de_DE.UTF-8", "fr"},
    };
    // Null is printed as "-", which tells an unset variable from an empty one in the failure text.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.option, c.language, c.locale), c.chosen)
            << c.option << " / " << (c.language ? c.language : "-") << " / "
            << (c.locale ? c.locale : "-");
}

TEST(LanguageChoice, TakesTheOptionOffTheCommandLine) {
    // The list is changed in place: the option and its value go, while the program name and the
    // file keep their order.
    QStringList arguments{"tpq482e", "--language", "de", "site.dat"};
    QString language;
    EXPECT_TRUE(TakeLanguageOption(arguments, language));
    EXPECT_EQ(language, "de");
    EXPECT_EQ(arguments, QStringList({"tpq482e", "site.dat"}));
    // The form with "=" is a single argument. The variable still holds "de" from above, so "fr"
    // shows that it was written anew.
    arguments = {"tpq482e", "--language=fr"};
    EXPECT_TRUE(TakeLanguageOption(arguments, language));
    EXPECT_EQ(language, "fr");
    EXPECT_EQ(arguments, QStringList({"tpq482e"}));
    // A language without a translation and an option without a value are both refused. Each list
    // is copied because the function needs one it can change, and the elements of a braced list
    // are const.
    for (QStringList bad :
         {QStringList{"tpq482e", "--language", "it"}, QStringList{"tpq482e", "--language"}}) {
        EXPECT_FALSE(TakeLanguageOption(bad, language)) << bad.join(' ').toStdString();
    }
}

// Every text the window looked up during the tests has its entry in the
// translation files: a text added to a window but not to the tables
// (res/WindowTexts.cpp) fails here.
class LookedUpTextsHaveEntries : public ::testing::Environment {
public:
    // Runs once after the last test, when the lookups of all tests that ran are in. A filtered run
    // therefore checks fewer texts.
    void TearDown() override {
        std::set<Key> texts;
        for (const TranslatableText& text : TranslatableTexts())
            texts.insert({QString::fromStdString(text.context), QString::fromStdString(text.text)});
        // Context and text must both match: a text listed under another context still fails.
        for (const auto& [context, text] : TranslationSeam::Lookups())
            EXPECT_EQ(texts.count({QString::fromUtf8(context), text}), 1u)
                << "the window translates " << context.toStdString() << " \"" << text.toStdString()
                << "\", which res/WindowTexts.cpp does not list";
    }
};
// The variable is there so that the registration runs before main starts the tests. GoogleTest
// takes ownership of the object and deletes it.
const auto* const g_lookedUp = ::testing::AddGlobalTestEnvironment(new LookedUpTextsHaveEntries);
} // namespace
