#include "Commands.h"
#include "Connection.h"
#include "Errors.h"
#include "JournalReport.h"
#include "Lookups.h"
#include "RegionalSettings.h"
#include "ReportPainter.h"
#include "Schema.h"
#include "Table.h"

#include <QDate>
#include <QFile>
#include <QPdfWriter>
#include <QTextStream>
#include <optional>

namespace cumulet::tool {

namespace {

int usage(QTextStream& err) {
    err << "Usage: cumulet-tool report --from YYYY-MM-DD --to YYYY-MM-DD --pdf FILE\n";
    return 2;
}

// The unit text as the main window shows it after reading the settings: "°F" for 1, and
// "°C" otherwise (a missing record or another value leaves the labels at "°C").
QString unitText() {
    Connection connection(Schema::settingsFileName());
    Table settings(connection, Schema::settingsTable(), Schema::settingsFields());
    settings.Open();
    QString unit = QStringLiteral("°C");
    if (Lookups::locateSettings(settings)) {
        const std::optional<qint64> value = RegionalSettings::parseInteger(
            settings.FieldByName(QStringLiteral("Gradformat")).EditText(), -32768, 32767);
        if (value && *value == 1)
            unit = QStringLiteral("°F");
    }
    settings.Close();
    return unit;
}

} // namespace

int runReport(const QStringList& args, QTextStream& out, QTextStream& err) {
    QDate from;
    QDate to;
    QString pdf;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (i + 1 >= args.size())
            return usage(err);
        const QString value = args[++i];
        if (option == QStringLiteral("--from")) {
            from = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            if (!from.isValid())
                return usage(err);
        } else if (option == QStringLiteral("--to")) {
            to = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            if (!to.isValid())
                return usage(err);
        } else if (option == QStringLiteral("--pdf")) {
            pdf = value;
        } else {
            return usage(err);
        }
    }
    if (!from.isValid() || !to.isValid() || pdf.isEmpty())
        return usage(err);

    try {
        const QString unit = unitText();
        JournalReport report;
        report.FormCreate();
        report.FromDate = from;
        report.ToDate = to;
        report.QRT1 = unit;
        report.QRT2 = unit;
        report.QRT3 = unit;
        const ReportLayout pages = report.run();
        const auto records = report.ADOTable1.RecordCount();
        report.FormClose();

        bool written = false;
        {
            QPdfWriter writer(pdf);
            writer.setTitle(QStringLiteral("Cumulet"));
            writer.setCreator(QStringLiteral("Cumulet"));
            ReportPainter::setUpPage(writer);
            written = ReportPainter::paint(pages, writer);
        }
        if (!written) {
            QFile::remove(pdf);
            err << QStringLiteral("Cannot write '%1'.\n").arg(pdf);
            return 1;
        }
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
