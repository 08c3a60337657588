/*
 * Builds the translated messages of TooLargeError for a line, a line count or a file that is over
 * the limit in force. Each check compares strictly, so a measure equal to its limit passes. The
 * limits are the object's fields, and each message states the limit, not the measure found.
 */
#include "core/ImportLimits.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QLocale>

namespace cumulet {

namespace {

// The file as the user named it; a device read without a name (a test's) is only "the file".
QString named(const QString& fileName) {
    // An empty name gives "the file"; any other is quoted, as in "the file 'days.csv'".
    return fileName.isEmpty()
               ? QCoreApplication::translate("ImportLimits", "the file")
               : QCoreApplication::translate("ImportLimits", "the file '%1'").arg(fileName);
}

QString startingWith(const QString& text) {
    // Capitalises only the first character, so a message can open with the name: "the file 'x'"
    // becomes "The file 'x'".
    return text.left(1).toUpper() + text.mid(1);
}

// Grouped digits in the C form, as the tool's other messages write their counts.
QString count(qint64 value) {
    QLocale c = QLocale::c();
    // The C locale omits group separators by default; the default options turn them on, so 1048576
    // reads "1,048,576".
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    return c.toString(value);
}

} // namespace

void ImportLimits::checkLine(qint64 bytes, qint64 lineNumber, const QString& fileName) const {
    // The message names the line number and the limit; the line's own length is not shown.
    if (bytes > lineBytes)
        throw TooLargeError(
            QCoreApplication::translate(
                "ImportLimits",
                "Line %1 of %2 is longer than %3 bytes, which no line of a journal's "
                "file is; it is not read")
                .arg(lineNumber)
                .arg(named(fileName), count(lineBytes)));
}

void ImportLimits::checkLineCount(qint64 lineCount, const QString& fileName) const {
    if (lineCount > lines)
        throw TooLargeError(
            QCoreApplication::translate("ImportLimits",
                                        "%1 has more than %2 lines, more than 10,000 years of "
                                        "days; it is not read")
                .arg(startingWith(named(fileName)), count(lines)));
}

void ImportLimits::checkFile(qint64 bytes, const QString& fileName) const {
    if (bytes > fileBytes)
        throw TooLargeError(
            QCoreApplication::translate("ImportLimits",
                                        "%1 is larger than %2 bytes, more than 10,000 years "
                                        "of days take; it is not read")
                .arg(startingWith(named(fileName)), count(fileBytes)));
}

} // namespace cumulet
