#pragma once

#include <QLocale>
#include <QString>

namespace cumulet::translations {

// Installs Cumulet's texts and Qt's own (the standard dialogs and buttons) for the language
// the locale asks for; a language Cumulet does not have keeps the English texts. Installing
// again, for another locale, replaces what the last call installed.
void install(const QLocale& locale = QLocale::system());

// The locale for the dates and numbers inside a translated sentence: the default locale when
// the program speaks its language, else the language the program speaks (English when it has
// no translation for the system's), so that a sentence never mixes two languages.
QLocale sentenceLocale();

// A text in the system's language before the application object exists: the command lines
// read their arguments first.
QString text(const char* context, const char* source);

} // namespace cumulet::translations
