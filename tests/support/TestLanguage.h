#pragma once

// CUMULET_TEST_LANGUAGE=de runs a test program in that language, as a system set to it would:
// the checks that texts fit and that every control has a name run so in every shipped
// language.
#include "core/Translations.h"

#include <QCoreApplication>
#include <QLocale>

namespace cumulet::test {

// The text the user reads for a source text in the language the test runs in.
inline QString translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

inline void installTestLanguage() {
    const QString language = qEnvironmentVariable("CUMULET_TEST_LANGUAGE");
    if (!language.isEmpty())
        translations::install(QLocale(language));
}

} // namespace cumulet::test

namespace {
void cumuletTestLanguage() {
    cumulet::test::installTestLanguage();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(cumuletTestLanguage)
