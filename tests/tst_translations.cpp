// The translations: every text of the code translated in every language, and
// the language a start picks from the locale, seen in the not-found box.

#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "testappdir.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdio>

namespace {
// The order matters: the list is compared as a whole with Translations::available(). It also gives
// the rows of the catalogue test, so a language added here needs its quilmo_ catalogue too.
const QStringList languages = {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
                               QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("pl"),
                               QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("uk")};

// Passed by the test to a second run of this same program; main() looks for it as the first
// argument.
const char *const childArgument = "--not-found-box";

struct Message {
    QString source;
    QString translation;
    QString type; // the translation's type attribute: "unfinished", "obsolete", "vanished" or none
};

// Returns the messages in file order. A failure is written to *failure and success leaves it
// alone, so one string can serve several calls and be looked at once after the last.
QList<Message> readCatalogue(const QString &path, QString *failure)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Starts afresh, so that a message without a source doesn't inherit the text of the one
        // before.
        if (xml.name() == QLatin1String("message")) {
            message = Message();
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute has to be read before the text: readElementText() moves the reader on
            // to the end tag, where the attributes are gone.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // Child elements, such as those of plural forms, make readElementText() raise an
            // error, which ends the loop and is reported below.
            message.translation = xml.readElementText();
            // The message is complete only here, which relies on the source standing before the
            // translation in the file.
            messages << message;
        }
    }
    if (xml.hasError())
        *failure = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

// Sorted, so a translation may change the order: "%2 of %1" and "%1: %2" give the same list.
// Repeats are kept, so a placeholder used twice in the source must be there twice in the
// translation.
QStringList placeholders(const QString &text)
{
    QStringList found;
    // Matches a percent sign with one digit, and %p%, the percentage in a progress bar's format.
    // Of a two-digit %12 it takes just %1.
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%(\\d|p%)")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// The child: a start in the locale of its environment, Connect pressed with
// no unit plugged in; the box's title and text go to standard output.
int runChild(int argc, char **argv)
{
    QApplication application(argc, argv);
    Translations translations;
    TestAppDir dir;
    MessageBoxWatcher boxes;
    int shown = 0;
    {
        // The window lives in a block of its own, so it is gone before the report is written,
        // while the application object still exists.
        MainWindow window;
        MainWindowProbe probe(window);
        probe.ui().connect_button->click();
        shown = boxes.waitForBoxes(1) ? 1 : 0;
    }
    // Without a box there is nothing for last() to return; the exit code tells the parent.
    if (!shown)
        return 1;
    // The texts hold line breaks, so the fields are parted by the control character 0x1f, at which
    // the parent splits. translate() gives back the English source text when no loaded translation
    // has it.
    const QString report = boxes.last().title + QLatin1Char('\x1f') + boxes.last().text + QLatin1Char('\x1f')
                           + QCoreApplication::translate("QMessageBox", "Show Details...");
    const QByteArray bytes = report.toUtf8();
    // Written as UTF-8 bytes with their length and no line break at the end, since the parent
    // compares the last field exactly.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageIsBuiltIn()
    {
        // Equality of string lists includes the order, so a language too many, one missing or one
        // out of place fails.
        QCOMPARE(Translations::available(), languages);
    }

    // lupdate, run over the code into a copy of each catalogue, adds a text
    // that is new in the code as unfinished and marks one that left it as
    // obsolete: either fails here, as does a translation that lost a
    // placeholder or a line break.
    void catalogueMatchesTheCode_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void catalogueMatchesTheCode()
    {
        QFETCH(QString, language);
        const QString name = QStringLiteral("quilmo_") + language + QStringLiteral(".ts");
        const QString source = QStringLiteral(QUILMO_SOURCE_DIR) + QStringLiteral("/translations/") + name;
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString copy = scratch.filePath(name);
        // lupdate rewrites the file it is given. Working on a copy in a temporary directory,
        // removed at the end of the test, leaves the source tree as it was.
        QVERIFY(QFile::copy(source, copy));

        QProcess lupdate;
        // The directories app, unit, update and cli in the arguments are relative to this one.
        lupdate.setWorkingDirectory(QStringLiteral(QUILMO_SOURCE_DIR));
        lupdate.start(QStringLiteral(QUILMO_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("app"), QStringLiteral("unit"), QStringLiteral("update"),
                       QStringLiteral("cli"), QStringLiteral("-ts"), copy});
        // Also false when lupdate could not be started at all, not just when the minute runs out.
        QVERIFY(lupdate.waitForFinished(60000));
        // The exit code means something only after a normal exit, so both are asked for.
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());

        QString failure;
        // The shipped catalogue serves for the count of texts further down; the faults are looked
        // for in the updated copy.
        const QList<Message> shipped = readCatalogue(source, &failure);
        const QList<Message> current = readCatalogue(copy, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!current.isEmpty());
        // Every fault of the catalogue at once, each with its text.
        QStringList faults;
        for (const Message &message : current) {
            const QString what = QLatin1Char('"') + message.source + QLatin1Char('"');
            // An unfinished entry without text is new or was never translated. One that has text
            // falls to the next branch and is listed under its type, as obsolete and vanished ones
            // are.
            if (message.type == QLatin1String("unfinished") && message.translation.isEmpty())
                faults << QStringLiteral("not translated yet: ") + what;
            else if (!message.type.isEmpty())
                faults << message.type + QStringLiteral(": ") + what;
            else if (message.translation.trimmed().isEmpty())
                faults << QStringLiteral("empty: ") + what;
            // Not part of the chain above, so one message can add several faults. Empty
            // translations are left out because the chain has listed them already.
            if (!message.translation.isEmpty() && placeholders(message.translation) != placeholders(message.source))
                faults << QStringLiteral("placeholders differ: ") + what;
            if (!message.translation.isEmpty()
                && message.translation.count(QLatin1Char('\n')) != message.source.count(QLatin1Char('\n')))
                faults << QStringLiteral("line breaks differ: ") + what;
        }
        // Catches entries that lupdate added or dropped, whatever their type: a dropped one leaves
        // no message in the copy to complain about.
        if (shipped.size() != current.size())
            faults << QStringLiteral("%1 has %2 texts, the code %3").arg(name).arg(shipped.size()).arg(current.size());
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.join(QLatin1Char('\n'))
                            + QStringLiteral("\nscripts/update-translations.sh brings the catalogues in line with the "
                                             "code; then translate what it marks unfinished.")));
    }

    void choose_data()
    {
        // An empty chosen means that no catalogue is picked and the English texts of the code
        // stay.
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("language and country") << QStringList{QStringLiteral("de_DE")} << QStringLiteral("de");
        QTest::newRow("Qt's ui language form") << QStringList{QStringLiteral("ru-RU"), QStringLiteral("ru")}
                                               << QStringLiteral("ru");
        QTest::newRow("with encoding") << QStringList{QStringLiteral("uk_UA.UTF-8")} << QStringLiteral("uk");
        // Without a catalogue for the country, the one for the language alone is taken: fr_CA
        // gives fr.
        QTest::newRow("another country") << QStringList{QStringLiteral("fr_CA")} << QStringLiteral("fr");
        QTest::newRow("Brazil") << QStringList{QStringLiteral("pt_BR")} << QStringLiteral("pt_BR");
        // The one Portuguese catalogue is pt_BR, and it doesn't stand in for another country's
        // Portuguese.
        QTest::newRow("Portugal has none") << QStringList{QStringLiteral("pt_PT")} << QString();
        QTest::newRow("not spoken, then spoken")
            << QStringList{QStringLiteral("sv_SE"), QStringLiteral("ja_JP")} << QStringLiteral("ja");
        QTest::newRow("unknown name skipped") << QStringList{QStringLiteral("zz"), QStringLiteral("pl")}
                                              << QStringLiteral("pl");
        // English ends the search although German follows, since the texts in the code are English
        // already. Compare Swedish two rows up, which is passed over for the next language.
        QTest::newRow("English before others")
            << QStringList{QStringLiteral("en_GB"), QStringLiteral("de")} << QString();
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << QString();
        QTest::newRow("nothing") << QStringList() << QString();
    }
    void choose()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, chosen);
        QCOMPARE(Translations::choose(preferred), chosen);
    }

    // A start of the program's code in a child process whose environment
    // holds the locale, as a user's session would.
    void startShowsTheBoxInTheLocalesLanguage_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detailsButton");
        const QString german = QStringLiteral("Das Gerät wurde nicht gefunden.\nBitte schließen Sie es an.");
        const QString russian = QStringLiteral("Устройство не найдено.\nПодключите его.");
        const QString english = QStringLiteral("Device is not found.\nPlease connect.");
        QTest::newRow("German") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringLiteral("Fehler")
                                << german << QStringLiteral("Details einblenden...");
        QTest::newRow("Russian") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << QStringLiteral("Ошибка")
                                 << russian << QStringLiteral("Показать подробности...");
        // The order of the locale variables is LC_ALL, then LC_MESSAGES, then LANG, so Russian
        // wins here.
        QTest::newRow("LC_MESSAGES over LANG")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_MESSAGES=ru_RU.UTF-8")}
            << QStringLiteral("Ошибка") << russian << QStringLiteral("Показать подробности...");
        QTest::newRow("LANGUAGE first")
            << QStringList{QStringLiteral("LANG=ru_RU.UTF-8"), QStringLiteral("LANGUAGE=de")}
            << QStringLiteral("Fehler") << german << QStringLiteral("Details einblenden...");
        // LC_ALL overrides the German LANG, and in the C locale the LANGUAGE list isn't consulted,
        // so German named twice still gives English.
        QTest::newRow("C ignores LANGUAGE")
            << QStringList{QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=C"), QStringLiteral("LANGUAGE=de")}
            << QStringLiteral("Error") << english << QStringLiteral("Show Details...");
        // LANGUAGE is a list parted by colons, in order of preference; en_US comes first and
        // German isn't reached.
        QTest::newRow("English preferred over German")
            << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=en_US:de")}
            << QStringLiteral("Error") << english << QStringLiteral("Show Details...");
        QTest::newRow("no translation") << QStringList{QStringLiteral("LANG=sv_SE.UTF-8")}
                                        << QStringLiteral("Error") << english << QStringLiteral("Show Details...");
    }
    void startShowsTheBoxInTheLocalesLanguage()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, detailsButton);

        QProcessEnvironment childEnvironment = QProcessEnvironment::systemEnvironment();
        // The tester's own locale must not leak into the child: an LC_ALL left in the session
        // would override the LANG of a row.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            childEnvironment.remove(QLatin1String(name));
        // The child then needs no display.
        childEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Split at the first equals sign: the name before it, and all that follows as the value.
        for (const QString &setting : environment)
            childEnvironment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));

        QProcess child;
        child.setProcessEnvironment(childEnvironment);
        // Warnings from the child go to the test's own error output, so they can't mix with the
        // report on standard output.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QLatin1String(childArgument)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // An exit code of 1 means that no box appeared.
        QCOMPARE(child.exitCode(), 0);
        const QStringList report = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\x1f'));
        // A failed comparison leaves the function, so the indexes below are within the list.
        QCOMPARE(report.size(), 3);
        QCOMPARE(report[0], title);
        QCOMPARE(report[1], text);
        // Qt's own texts (here the prompts' details button) come with the
        // language, from Debian's translations.
        QCOMPARE(report[2], detailsButton);
    }
};

// Written out instead of using Qt Test's macro, because the child's argument must be caught before
// QTest::qExec() parses the command line; it would refuse an option it doesn't know.
int main(int argc, char **argv)
{
    // Must stay ahead of the QApplication below: runChild() makes its own, and a process may hold
    // just one at a time.
    if (argc > 1 && qstrcmp(argv[1], childArgument) == 0)
        return runChild(argc, argv);
    QApplication application(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
