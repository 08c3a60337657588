/*
 * Builds the report over a date range and saves it as a PDF. runReport checks --from, --to and
 * --pdf, then asks JournalReport for the page layout, passing the unit that unitText reads from
 * the settings file. The pages are painted by a QPdfWriter into a ReplacingFile, whose finish is
 * told whether painting succeeded. On success the page and record counts go to out; any failure is
 * one message on err with status 1.
 */
#include "core/Connection.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "core/Schema.h"
#include "core/Table.h"
#include "core/UnitSetting.h"
#include "report/JournalReport.h"
#include "report/ReportPainter.h"
#include "tools/Commands.h"
#include "tools/ToolArguments.h"

#include <QCommandLineParser>
#include <QDate>
#include <QPdfWriter>
#include <QTextStream>
#include <optional>

namespace cumulet::tool {

namespace {

const QString reportUsage =
    QStringLiteral("cumulet-tool report --from YYYY-MM-DD --to YYYY-MM-DD --pdf FILE");

// The unit text as the main window shows it after reading the settings: "°F" for 1, and
// "°C" otherwise (a missing record or another value leaves the labels at "°C").
QString unitText(const JournalLocation& location) {
    // Its own connection and table on the settings file, opened and closed here only to read the
    // unit.
    Connection connection(location.settingsFile());
    Table settings(connection, Schema::settingsTable(), Schema::settingsFields());
    settings.Open();
    const QString unit =
        UnitSetting::fahrenheit(settings) ? QStringLiteral("°F") : QStringLiteral("°C");
    settings.Close();
    return unit;
}

} // namespace

int runReport(const JournalLocation& location, const QStringList& args, QTextStream& out,
              QTextStream& err) {
    QCommandLineParser parser;
    parser.setApplicationDescription(toolText(QT_TRANSLATE_NOOP(
        "cumulet-tool", "Saves the report of the journal in the working folder over a date range "
                        "as a PDF file, as the print preview shows it.")));
    const QCommandLineOption fromOption(
        QStringLiteral("from"), toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The first day.")),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption toOption(QStringLiteral("to"),
                                      toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The last day.")),
                                      QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption pdfOption(QStringLiteral("pdf"),
                                       toolText(QT_TRANSLATE_NOOP("cumulet-tool", "The PDF file.")),
                                       QStringLiteral("FILE"));
    parser.addOptions({fromOption, toOption, pdfOption});
    if (const std::optional<int> done = parseArguments(parser, reportUsage, args, out, err))
        return *done;
    if (const std::optional<int> bad = checkPositionals(parser, 0, reportUsage, err))
        return *bad;
    // An absent or malformed date becomes an invalid QDate, so the loop below treats both as not
    // given.
    const QDate from = isoDate(parser.value(fromOption)).value_or(QDate());
    const QDate to = isoDate(parser.value(toOption)).value_or(QDate());
    const QString pdf = parser.value(pdfOption);
    // --from is checked before --to, so when both are bad only "--from" is named.
    for (const auto& [option, given] :
         {std::pair{&fromOption, from.isValid()}, std::pair{&toOption, to.isValid()}}) {
        if (!given)
            return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool",
                                                         "'--%1' needs a date written YYYY-MM-DD."))
                                  .arg(option->names().first()),
                              reportUsage, err);
    }
    if (pdf.isEmpty())
        return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool", "'--pdf' is missing.")),
                          reportUsage, err);
    // Equal days pass, which gives a one-day report.
    if (from > to)
        return usageError(toolText(QT_TRANSLATE_NOOP("cumulet-tool", "--from is after --to.")),
                          reportUsage, err);

    try {
        const ReportLayout pages = JournalReport::pagesFor(location, from, to, unitText(location));
        // The number of rows laid out, used for the summary line.
        const auto records = pages.rows().size();

        // Written whole or not at all, and never over the journal.
        ReplacingFile file(userFile(pdf));
        // Starts as a failure with no reason, and each branch below replaces it.
        WriteResult written = WriteResult::failed(QString());
        if (file.open(ReplacingFile::Buffering::Buffered)) {
            bool painted = false;
            {
                // The writer's last page goes out when it is destroyed, before the commit.
                QPdfWriter writer(&file.device());
                writer.setTitle(QStringLiteral("Cumulet"));
                writer.setCreator(QStringLiteral("Cumulet"));
                ReportPainter::setUpPage(writer);
                painted = ReportPainter::paint(pages, writer);
            }
            // finish is told whether painting succeeded, and its result decides the message below.
            written = file.finish(painted);
        } else {
            written = WriteResult::failed(file.errorString());
        }
        if (!written) {
            err << toolText(QT_TRANSLATE_NOOP("cumulet-tool", "Cannot write '%1'")).arg(pdf);
            // An empty reason leaves the message as just the file name and a full stop.
            if (!written.reason().isEmpty())
                err << ": " << written.reason();
            err << ".\n";
            return 1;
        }
        // For example "out.pdf: 3 pages, 41 records".
        out << QStringLiteral("%1: %2 pages, %3 records\n")
                   .arg(pdf)
                   .arg(pages.pageCount())
                   .arg(records);
        return 0;
    } catch (const CumuletError& error) {
        err << error.message() << '\n';
        return 1;
    }
}

} // namespace cumulet::tool
