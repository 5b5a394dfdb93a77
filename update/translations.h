#ifndef TRANSLATIONS_H
#define TRANSLATIONS_H

#include <QString>
#include <QStringList>
#include <QTranslator>

// The updater in the user's language: the updater's own texts (built into
// the program from translations/*.ts) and Qt's texts of the standard buttons
// and boxes (Debian's qttranslations5-l10n, when installed), for the first
// language of the user's preferences that the updater speaks. English is the
// language of the code: it needs no translation, and a preference for it, or
// for a language the updater does not speak, shows the texts of the code.
//
// Create it after the application object and keep it for the whole run; it
// takes its translators out of the application again when it goes.
class Translations
{
public:
    // The languages the process is asked to speak, most preferred first, as
    // QLocale names ("de_DE", "pt_BR", "C"). They follow LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG as gettext does: under the C or POSIX locale
    // LANGUAGE is not looked at, so "LC_ALL=C program" is always English.
    static QStringList preferredLanguages();

    // The updater's languages besides English, as their file suffixes
    // ("de", "pt_BR", ...).
    static QStringList available();

    explicit Translations(const QStringList &languages = preferredLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language installed ("ru", "pt_BR"), empty for English.
    QString language() const { return language_; }

    // The translation chosen for a list of preferred languages: the suffix of
    // the first that is English (empty) or that the updater speaks, by its
    // full name ("pt_BR") or its language alone ("de" for "de_AT").
    static QString choose(const QStringList &languages);

private:
    QString language_;
    QTranslator own_;
    QTranslator qt_;
    bool ownInstalled_ = false;
    bool qtInstalled_ = false;
};

#endif // TRANSLATIONS_H
