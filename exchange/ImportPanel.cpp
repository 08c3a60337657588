/*
 * Builds the import/export panel that lies over the main window's view: a preview of exchange
 * lines, an Import/Export choice, a file name with a chooser, and the action and Close buttons.
 * Importdata1Click opens it on the journal's own export lines, which are made on demand, and adds
 * a notice when the List view limits what is exported. Export writes the preview's lines to the
 * file, first asking about values longer than their columns; Import reads the file into the
 * preview, then merges that text into the store and asks for the date order when the file allows
 * more than one. Every button runs through guarded with the main window, and each opening or close
 * clears the preview together with its losses.
 */
#include "exchange/ImportPanel.h"
#include "core/JournalFields.h"

#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"
#include "core/WriteResult.h"
#include "exchange/ExchangeFile.h"
#include "exchange/ExchangeText.h"
#include "exchange/ImportDialogs.h"
#include "exchange/LinePreview.h"
#include "exchange/ProgressFeedback.h"
#include "ui/Contrast.h"
#include "ui/Dialogs.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace cumulet {

namespace {

QString exportGuidance() {
    return QCoreApplication::translate(
        "ImportPanel", "Use export data to create a textfile of your weather data.");
}
QString importGuidance() {
    return QCoreApplication::translate(
        "ImportPanel", "Use import data to restore your weather data from a textfile.");
}

// Gives a widget its object name and designed geometry and returns it, so each member is made and
// placed in one expression.
template <typename W> W* named(W* widget, const char* name, QRect place) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

} // namespace

ImportPanel::ImportPanel(MainWindowServices& main, QWidget* parent)
    : QFrame(parent)
    , m_main(main) {
    setObjectName(QStringLiteral("importPanel"));
    setGeometry(8, 8, 465, 265);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The panel covers the day view's controls beneath it.
    setAutoFillBackground(true);

    Panel5 =
        named(new QLabel(QCoreApplication::translate("ImportPanel", " Import/Export data"), this),
              "Panel5", QRect(0, 0, 465, 22));
    Panel5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel5->setAutoFillBackground(true);
    {
        QPalette palette = Panel5->palette();
        // The title's background takes the active highlight colour; its text colour comes from
        // Contrast::readableOn against that background, starting from the highlighted-text colour.
        palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(
            QPalette::WindowText,
            Contrast::readableOn(palette.color(QPalette::Window),
                                 palette.color(QPalette::Active, QPalette::HighlightedText)));
        Panel5->setPalette(palette);
        QFont font = Panel5->font();
        font.setBold(true);
        Panel5->setFont(font);
    }

    // The notice overlaps the top of the preview (y 24 against 32), so it stays hidden until
    // placePreview shows it and moves the preview down.
    ListNotice = named(new QLabel(this), "ListNotice", QRect(8, 24, 369, 30));
    ListNotice->setWordWrap(true);
    ListNotice->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListNotice->hide();

    RichEdit1 = named(new LinePreview(this), "RichEdit1", QRect(8, 32, 369, 193));
    RichEdit1->setAccessibleName(
        QCoreApplication::translate("ImportPanel", "Exchange file contents"));
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
        // A fixed-pitch font keeps the padded columns of the record lines under each other.
        QFont font(QStringLiteral("Courier New"), 8);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        RichEdit1->setFont(font);
        QPalette palette = RichEdit1->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        RichEdit1->setPalette(palette);
        RichEdit1->viewport()->setPalette(palette);
    }

    rbImport = named(new QRadioButton(QCoreApplication::translate("ImportPanel", "Import"), this),
                     "rbImport", QRect(384, 40, 74, 17));
    rbExport = named(new QRadioButton(QCoreApplication::translate("ImportPanel", "Export"), this),
                     "rbExport", QRect(384, 64, 74, 17));
    // Export is checked at first, matching the caption the action button is given below.
    rbExport->setChecked(true);

    BitBtn4 = named(new QPushButton(QCoreApplication::translate("ImportPanel", "Export"), this),
                    "BitBtn4", QRect(384, 196, 75, 25));
    {
        QFont font = BitBtn4->font();
        font.setBold(true);
        BitBtn4->setFont(font);
    }
    Button3 = named(new QPushButton(QCoreApplication::translate("ImportPanel", "Close"), this),
                    "Button3", QRect(384, 228, 75, 25));
    Edit2 = named(new QLineEdit(this), "Edit2", QRect(8, 232, 345, 21));
    SpeedButton1 = named(new QToolButton(this), "SpeedButton1", QRect(356, 232, 23, 22));
    SpeedButton1->setText(QStringLiteral("..."));
    Edit2->setAccessibleName(QCoreApplication::translate("ImportPanel", "File name"));
    SpeedButton1->setAccessibleName(QCoreApplication::translate("ImportPanel", "Choose the file"));
    SpeedButton1->setAutoRaise(true);

    QWidget* window = m_main.mainWidget();
    // Wraps a member function in a slot that runs it through guarded with the main window, which
    // is captured once here.
    auto handler = [window](auto member, ImportPanel* panel) {
        return [window, member, panel] { guarded(window, [&] { (panel->*member)(); }); };
    };
    // Both radio buttons share rbExportClick, which reads which of them is checked.
    connect(rbImport, &QRadioButton::clicked, this, handler(&ImportPanel::rbExportClick, this));
    connect(rbExport, &QRadioButton::clicked, this, handler(&ImportPanel::rbExportClick, this));
    connect(SpeedButton1, &QToolButton::clicked, this,
            handler(&ImportPanel::SpeedButton1Click, this));
    connect(BitBtn4, &QPushButton::clicked, this, handler(&ImportPanel::BitBtn4Click, this));
    connect(Button3, &QPushButton::clicked, this, handler(&ImportPanel::Button3Click, this));

    // The panel starts hidden; Importdata1Click shows it.
    hide();
}

// An empty name stays empty, and absoluteFilePath keeps an absolute name as it is; with the folder
// /j, "a.txt" becomes /j/a.txt.
QString ImportPanel::pathOf(const QString& typed) const {
    // A name typed without a folder lies beside the journal, where the default name points and
    // where it always landed; the messages keep the name as typed.
    return typed.isEmpty() ? typed
                           : QDir(m_main.store().location().folder()).absoluteFilePath(typed);
}

// The default export name is WeatherData.txt in the journal's folder, written with the platform's
// separators.
QString ImportPanel::defaultFileName() const {
    return QDir::toNativeSeparators(
        QDir(m_main.store().location().folder()).filePath(QStringLiteral("WeatherData.txt")));
}

void ImportPanel::Importdata1Click() {
    guarded(m_main.mainWidget(), [&] {
        // The day shown is stored before the panel covers it: a refusal is shown over the day
        // it concerns, and the panel stays closed.
        m_main.store().journal().CheckBrowseMode();
        show();
        // Over the List view too, which would otherwise hide all but the panel's edges.
        raise();
        // Every opening starts in Export mode, whatever was chosen last time.
        if (!rbExport->isChecked()) {
            rbExport->setChecked(true);
            rbExportClick();
        }
        BitBtn4->setText(QCoreApplication::translate("ImportPanel", "Export"));
        Edit2->setText(defaultFileName());
        // The old preview and losses go first, and m_journalLines then marks that the preview
        // holds the journal's own lines, which is what makes Export look for losses.
        clearLines();
        // Each line is made when the preview shows it, and again when Export writes it: a
        // long journal's lines would take hundreds of megabytes held whole.
        ExchangeText lines = ExchangeFile::journalText(m_main.store());
        m_journalLines = true;
        // Counted once the lines are set up: that commits a pending day.
        const QString notice = listedDaysNotice();
        ListNotice->setText(notice);
        // The notice and the preview's place are set before the lines go in, so the preview is
        // sized for the notice from its first showing.
        placePreview(!notice.isEmpty());
        showLines(std::move(lines));
        rbExportClick();
    });
}

// Empty unless the List view is shown. Otherwise the method scans the journal table's loaded rows
// for the earliest and latest valid Datum, skipping rows whose day is not valid. If no row has a
// valid day, it returns the "writes no days" text. Otherwise it counts RecordCount rows: rows of
// 5, 2 and 9 May give "the 3 days listed from 2 May to 9 May", with the dates in the regional
// format.
QString ImportPanel::listedDaysNotice() const {
    if (!m_main.listShown())
        return QString();
    Table& journal = m_main.store().journal();
    const int datum = journal.FieldByName(JournalField::Datum).index();
    QDate first;
    QDate last;
    for (int row = 0; row < journal.RecordCount(); ++row) {
        const QDate day = Field::dayOf(journal.valueAt(row, datum));
        if (!day.isValid())
            continue;
        if (!first.isValid() || day < first)
            first = day;
        if (!last.isValid() || day > last)
            last = day;
    }
    if (!first.isValid())
        return QCoreApplication::translate(
            "ImportPanel", "Export writes no days: the list shows none, and the export "
                           "writes only what it lists.");
    const RegionalSettings& regional = RegionalSettings::current();
    const int count = journal.RecordCount();
    return QCoreApplication::translate(
               "ImportPanel", "Export writes the %1 listed from %2 to %3, not the whole journal.")
        .arg(count == 1 ? QCoreApplication::translate("ImportPanel", "1 day")
                        : QCoreApplication::translate("ImportPanel", "%1 days").arg(count),
             regional.DateText(first), regional.DateText(last));
}

// With the notice, the preview starts 24 units lower and is 24 units shorter (56 against 32, 169
// against 193), so its bottom stays at 225; FormScale::rect scales the designed rectangle.
void ImportPanel::placePreview(bool withNotice) {
    ListNotice->setVisible(withNotice);
    RichEdit1->setGeometry(
        FormScale::rect(withNotice ? QRect(8, 56, 369, 169) : QRect(8, 32, 369, 193)));
}

// Sets the action button's caption and the status line from whichever radio button is checked; if
// neither is checked, nothing changes.
void ImportPanel::rbExportClick() {
    if (rbExport->isChecked()) {
        BitBtn4->setText(QCoreApplication::translate("ImportPanel", "Export"));
        m_main.setStatusText(exportGuidance());
    } else if (rbImport->isChecked()) {
        BitBtn4->setText(QCoreApplication::translate("ImportPanel", "Import"));
        m_main.setStatusText(importGuidance());
    }
}

void ImportPanel::SpeedButton1Click() {
    // Where the user keeps files, not the journal's hidden folder.
    const QString name = Dialogs::openFileName(m_main.mainWidget(), QString());
    // An empty answer leaves the field as it was.
    if (!name.isEmpty())
        Edit2->setText(QDir::toNativeSeparators(name));
}

void ImportPanel::BitBtn4Click() {
    QWidget* window = m_main.mainWidget();
    // The name is kept as typed; pathOf resolves it only where the file is opened, so the messages
    // show what the user typed.
    const QString fileName = Edit2->text();
    if (rbImport->isChecked()) {
        const QString question =
            QCoreApplication::translate(
                "ImportPanel", "Do you really want to import weather data from a textfile?\n\n") +
            fileName;
        if (!Dialogs::confirm(window, QCoreApplication::translate("ImportPanel", "Confirm"),
                              question))
            return;
        importFile(fileName);
    } else if (rbExport->isChecked()) {
        // Losses are looked for only while the preview holds the journal's lines. After an
        // import's preview, clearLines has emptied m_losses, so the export goes ahead without
        // asking.
        if (m_journalLines) {
            ProgressFeedback checking(
                window, QCoreApplication::translate("ImportPanel", "Reading weather data..."));
            ExchangeFile::findLosses(
                m_main.store(), m_losses,
                [&](qsizetype done, qsizetype total) { checking.report(done, total); });
        }
        if (m_losses.lossCount() > 0) {
            const QString question =
                QCoreApplication::translate(
                    "ImportPanel", "Some values are longer than their columns in the file, which "
                                   "keeps them shortened:\n\n") +
                m_losses.lossTexts().join(QLatin1Char('\n')) +
                QCoreApplication::translate("ImportPanel", "\n\nExport all the same?");
            if (!Dialogs::confirm(window, QCoreApplication::translate("ImportPanel", "Confirm"),
                                  question))
                return;
        }
        ProgressFeedback progress(
            window, QCoreApplication::translate("ImportPanel", "Exporting weather data..."));
        // The lines the preview holds are what is written, so after an import this writes that
        // file's lines again; the progress box lasts until the method returns.
        const WriteResult saved = ExchangeFile::saveText(
            pathOf(fileName), RichEdit1->text(),
            [&](qsizetype done, qsizetype total) { progress.report(done, total); });
        // A failed write shows the reason with the name as typed.
        if (!saved)
            Dialogs::message(window, saved.cannotCreate(fileName));
    }
}

// Reads the file into the preview, then merges the preview's text. If the merge finds the dates
// ambiguous, the user picks an order and the merge runs again with that order forced.
void ImportPanel::importFile(const QString& fileName) {
    QWidget* window = m_main.mainWidget();
    clearLines();
    std::optional<ExchangeText> lines;
    // readText throws CumuletError for a source it refuses and returns nothing when the file
    // cannot be opened; each case gets its own message.
    try {
        lines = ExchangeFile::readText(pathOf(fileName));
    } catch (const CumuletError& refused) {
        // A pipe, or a source beyond any journal's size: the reason, not only the name.
        Dialogs::error(window, refused.message() + QCoreApplication::translate(
                                                       "ImportPanel", ". Nothing was imported."));
        return;
    }
    if (!lines) {
        Dialogs::error(
            window,
            QCoreApplication::translate("ImportPanel", "Cannot open file %1").arg(fileName));
        return;
    }
    // The merge reads the lines from the preview, so they must be shown first.
    showLines(std::move(*lines));
    // One backup prompt serves both merges: its hooks run before the import, and tellFailure
    // explains a Stopped outcome that came from them.
    const std::unique_ptr<ImportBackupPrompt> backup = m_main.importBackup(fileName);
    // A CumuletError becomes a message and the Stopped outcome, so the callers return without a
    // second message. A Stopped outcome from the merge itself means the backup said no, and the
    // prompt tells why.
    auto merge = [&](std::optional<DateOrder::Kind> order) {
        ImportReport report;
        std::optional<QString> failure;
        {
            ProgressFeedback progress(
                window, QCoreApplication::translate("ImportPanel", "Importing weather data..."));
            try {
                report = ExchangeFile::mergeText(
                    RichEdit1->text(), m_main.store(), order,
                    [&](qsizetype done, qsizetype total) { progress.report(done, total); },
                    backup->hooks());
            } catch (const CumuletError& error) {
                failure = error.message();
            }
        }
        if (failure) {
            // The import is one transaction over both files: neither has changed.
            if (!failure->endsWith(QLatin1Char('.')))
                *failure += QLatin1Char('.');
            Dialogs::error(window, *failure + QCoreApplication::translate(
                                                  "ImportPanel", " Nothing was imported."));
            report.outcome = ImportReport::Outcome::Stopped;
        } else if (report.outcome == ImportReport::Outcome::Stopped) {
            backup->tellFailure();
        }
        return report;
    };
    // The first merge gets no order, so the merge finds the order itself.
    ImportReport report = merge(std::nullopt);
    if (report.outcome == ImportReport::Outcome::Stopped)
        return;
    if (report.outcome == ImportReport::Outcome::NotExchangeFile) {
        // A file that is not an exchange file is also taken off the preview; the other refusals
        // leave its lines shown.
        clearLines();
        Dialogs::error(window, QCoreApplication::translate("ImportPanel",
                                                           "'%1' is not a Cumulet exchange file.")
                                   .arg(fileName));
        return;
    }
    if (report.outcome == ImportReport::Outcome::DecimalsAmbiguous) {
        Dialogs::error(window, report.decimalsAmbiguousText(fileName));
        return;
    }
    if (report.outcome == ImportReport::Outcome::DatesAmbiguous) {
        // Each candidate becomes a button described for the current regional settings, so the
        // chosen index picks the same candidate from report.candidates.
        QStringList choices;
        for (const DateOrder::Kind kind : report.candidates)
            choices << DateOrder(kind, RegionalSettings::current(), {}).description();
        const QString question =
            QCoreApplication::translate(
                "ImportPanel", "The dates of this file can be read in more than one way:\n\n") +
            report.candidateExamples.join(QLatin1Char('\n')) +
            QCoreApplication::translate("ImportPanel", "\n\nHow are its dates written?");
        const std::optional<int> chosen = ImportDialogs::choose(window, question, choices);
        if (!chosen) {
            m_main.setStatusText(
                QCoreApplication::translate("ImportPanel", "Nothing was imported."));
            return;
        }
        // The second merge forces the chosen order; only Stopped and DecimalsAmbiguous are checked
        // again before the report is shown.
        report = merge(report.candidates[static_cast<std::size_t>(*chosen)]);
        if (report.outcome == ImportReport::Outcome::Stopped)
            return;
        if (report.outcome == ImportReport::Outcome::DecimalsAmbiguous) {
            Dialogs::error(window, report.decimalsAmbiguousText(fileName));
            return;
        }
    }
    showReport(report);
}

void ImportPanel::showReport(const ImportReport& report) {
    QWidget* window = m_main.mainWidget();
    // The status line reads, for example, "Read 3652 lines: 3640 days added, 7 replaced, 5
    // skipped. Dates read as " followed by the order's description and a full stop.
    m_main.setStatusText(report.summary() +
                         QCoreApplication::translate("ImportPanel", " Dates read as ") +
                         report.orderDescription + QLatin1Char('.'));
    // A unit that is no value of its field gets its own message; the days were stored without it.
    if (!report.unitStored)
        Dialogs::message(window,
                         QCoreApplication::translate("ImportPanel", "Error while writing data."));
    if (report.linesSkipped > 0) {
        const QString text =
            report.linesSkipped == 1
                ? QCoreApplication::translate(
                      "ImportPanel", "1 line of the file was skipped; the others were imported.")
                : QCoreApplication::translate(
                      "ImportPanel", "%1 lines of the file were skipped; the others were imported.")
                      .arg(report.linesSkipped);
        // The details list every skipped line, because skippedTexts is called with no limit.
        ImportDialogs::report(window, text, report.skippedTexts().join(QLatin1Char('\n')));
    }
}

void ImportPanel::Button3Click() {
    // Hands control back to the view beneath: the List view gets its own guidance again, and the
    // day view gets a day selected.
    closeForOtherView();
    if (m_main.listShown()) {
        // The list is read-only: no day is selected, and its own guidance comes back.
        m_main.showViewGuidance();
        return;
    }
    m_main.selectDay();
}

void ImportPanel::closeForOtherView() {
    // Hides the panel and clears the preview without touching the status line or the selection;
    // Button3Click sets those afterwards.
    hide();
    // Nothing of the preview is seen again: every opening builds it anew.
    clearLines();
    // The preview returns to its full height with the notice hidden.
    placePreview(false);
}

void ImportPanel::showLines(ExchangeText lines) {
    // The lines are moved into the preview, which holds them from then on.
    RichEdit1->setText(std::move(lines));
}

void ImportPanel::clearLines() {
    // The preview and the loss list are emptied together, and dropping the journal mark means a
    // later Export writes what is shown without looking for losses.
    RichEdit1->clear();
    m_losses.clear();
    m_journalLines = false;
}

} // namespace cumulet
