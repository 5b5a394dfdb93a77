/*
 * Picks one language from the user's preferences and puts its texts into the running application.
 * preferredLanguages() turns the environment into a list, choose() matches that list against the
 * suffixes available() finds in the resources, and the constructor loads the result, with Qt's own
 * texts beside it. An empty choice stands for the texts of the code and installs nothing. The two
 * installed flags record what succeeded, so the destructor removes just that.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace {
// Where the build puts the compiled translations, in the program's resources.
const char *const resourceFolder = ":/translations";
const char *const ownPrefix = "quilmo_";
const char *const qtPrefix = "qtbase_";

QString resourceFile(const QString &suffix)
{
    return QLatin1String(resourceFolder) + QLatin1Char('/') + QLatin1String(ownPrefix) + suffix
           + QStringLiteral(".qm");
}

// "C", "C.UTF-8", "POSIX": the locale of no language.
bool isPlainLocale(const QByteArray &name)
{
    return name == "C" || name.startsWith("C.") || name == "POSIX";
}

bool isEnglish(const QString &name)
{
    // The underscore keeps longer language codes that begin with "en", such as "enm", from
    // counting as English.
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_"));
}
} // namespace

QStringList Translations::preferredLanguages()
{
    // The first of the three that is not empty decides: LC_ALL=C wins over LANG=de_DE.UTF-8.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (isPlainLocale(messages))
        return {QStringLiteral("C")};

    QStringList languages;
    for (const QString &language : QLocale::system().uiLanguages())
        languages << QString(language).replace(QLatin1Char('-'), QLatin1Char('_'));
    return languages;
}

QStringList Translations::available()
{
    // The resource is in a static library: it is registered on first use.
    Q_INIT_RESOURCE(translations);
    QStringList suffixes;
    const QStringList files = QDir(QLatin1String(resourceFolder)).entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    // "quilmo_pt_BR.qm" loses the 7 characters of the prefix and the 3 of ".qm", which leaves
    // "pt_BR". Each .qm file in the folder is taken to carry the prefix.
    for (const QString &file : files)
        suffixes << file.mid(int(qstrlen(ownPrefix))).chopped(3);
    return suffixes;
}

QString Translations::choose(const QStringList &languages)
{
    const QStringList spoken = available();
    for (const QString &wanted : languages) {
        if (wanted.isEmpty())
            continue;
        if (isPlainLocale(wanted.toLatin1()))
            return QString();
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C)
            continue; // a name Qt does not know
        const QString name = locale.name(); // "de-AT" and "de_AT.UTF-8" alike
        // English ends the search rather than being skipped: for "en_US", "de_DE" the result is
        // empty, and German is not tried.
        if (isEnglish(name))
            return QString();
        if (spoken.contains(name))
            return name;
        // QLocale adds a default country, so even a plain "de" arrives as "de_DE" and finds "de"
        // only here.
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (spoken.contains(language))
            return language;
    }
    return QString();
}

Translations::Translations(const QStringList &languages)
    : language_(choose(languages))
{
    if (language_.isEmpty())
        return;
    if (own_.load(resourceFile(language_)))
        ownInstalled_ = QCoreApplication::installTranslator(&own_);
    else
        qCritical("Can't load the translation %s", qPrintable(language_));

    // Qt's own texts, where Debian's package has them for this language.
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // A failed load is no error here: the standard buttons then keep their untranslated texts.
    if (qt_.load(QLatin1String(qtPrefix) + language_, qtFolder))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (ownInstalled_)
        QCoreApplication::removeTranslator(&own_);
}
