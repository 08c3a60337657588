/*
 * Installs the program's translation and Qt's for a locale, each replacing the earlier one, and
 * records which language is actually in use. Qt's own translation is loaded only when the program
 * has one for that locale, so the program's texts and Qt's dialogs speak one language.
 * sentenceLocale derives a formatting locale that agrees with that language. text serves
 * translations even before a QCoreApplication exists, from translators loaded once for the system
 * locale. All the state lives in function-local statics.
 */
#include "core/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace cumulet::translations {

namespace {

// The program's translations are built into it under this folder.
const QString& folder() {
    static const QString path = QStringLiteral(":/i18n");
    return path;
}

// QCoreApplication does not own installed translators, so these statics keep each one alive while
// it is installed.
std::unique_ptr<QTranslator>& installedOwn() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& installedQt() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The language of the installed translation; English when none is.
QLocale::Language& spoken() {
    static QLocale::Language language = QLocale::English;
    return language;
}

// The old translator is removed before the move assignment destroys it; a null next only
// uninstalls.
void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> next) {
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

} // namespace

void install(const QLocale& locale) {
    auto own = std::make_unique<QTranslator>();
    const bool haveOwn =
        own->load(locale, QStringLiteral("cumulet"), QStringLiteral("_"), folder());
    replace(installedOwn(), haveOwn ? std::move(own) : nullptr);
    spoken() = haveOwn ? locale.language() : QLocale::English;
    // Qt's buttons speak the program's language, so English where Cumulet has none.
    auto qt = std::make_unique<QTranslator>();
    // Short-circuits, so without the program's own translation Qt's is not even loaded and any
    // earlier one is removed.
    const bool haveQt = haveOwn && qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    replace(installedQt(), haveQt ? std::move(qt) : nullptr);
}

// The user's locale is kept when its language is the one in use, so its country formats stay.
// Plain English becomes the United States locale; any other language gets QLocale's default for
// that language.
QLocale sentenceLocale() {
    const QLocale user;
    if (user.language() == spoken())
        return user;
    if (spoken() == QLocale::English)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(spoken());
}

// Once an application exists, the installed translators answer. Before that, the static list below
// is built on the first such call only, for the system locale, and is never installed.
QString text(const char* context, const char* source) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    // Cumulet's texts, then Qt's (the command line parser's headings).
    static const std::vector<std::unique_ptr<QTranslator>> early = [] {
        std::vector<std::unique_ptr<QTranslator>> made;
        auto own = std::make_unique<QTranslator>();
        if (!own->load(QLocale::system(), QStringLiteral("cumulet"), QStringLiteral("_"), folder()))
            return made;
        made.push_back(std::move(own));
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            made.push_back(std::move(qt));
        return made;
    }();
    // The first non-empty translation wins; otherwise the untranslated source is returned, read as
    // UTF-8.
    for (const std::unique_ptr<QTranslator>& translator : early) {
        const QString translated = translator->translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

} // namespace cumulet::translations
