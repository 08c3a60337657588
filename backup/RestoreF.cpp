/*
 * Lists the journal's backups in a modal dialog and restores the one the user picks. refresh fills
 * m_backups and the tree in the same order, so a row's index picks its BackupInfo.
 * RestoreButtonClick asks for confirmation, then hands a copy of that entry to the restore action
 * given at construction. RunRestoreCommand supplies that action: it closes the store's tables and
 * connections, replaces the files, and reopens the main window on the day it was showing.
 */
#include "backup/RestoreF.h"

#include "backup/BackupCatalogue.h"
#include "backup/BackupPrompts.h"
#include "backup/Backups.h"
#include "backup/JournalRestore.h"
#include "core/Errors.h"
#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "ui/BusyCursor.h"
#include "ui/Dialogs.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cumulet {

TRestoreForm::TRestoreForm(QWidget* parent, const QString& journalFolder, RestoreAction restore)
    : QDialog(parent)
    , m_folder(journalFolder)
    , m_restore(std::move(restore)) {
    setObjectName(QStringLiteral("RestoreForm"));
    setWindowTitle(QCoreApplication::translate("TRestoreForm", "Restore from backup"));

    Label1 = new QLabel(
        QCoreApplication::translate("TRestoreForm", "Backups of the journal, newest first:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BackupList = new QTreeWidget(this);
    BackupList->setObjectName(QStringLiteral("BackupList"));
    BackupList->setRootIsDecorated(false);
    BackupList->setUniformRowHeights(true);
    BackupList->setSelectionMode(QAbstractItemView::SingleSelection);
    BackupList->setHeaderLabels({QCoreApplication::translate("TRestoreForm", "When"),
                                 QCoreApplication::translate("TRestoreForm", "Why"),
                                 QCoreApplication::translate("TRestoreForm", "Days"),
                                 QCoreApplication::translate("TRestoreForm", "Last day")});
    BackupList->header()->setStretchLastSection(false);
    BackupList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    BackupList->setMinimumSize(FormScale::px(560), FormScale::px(240));

    RestoreButton = new QPushButton(QCoreApplication::translate("TRestoreForm", "Restore"), this);
    RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
    CloseButton = new QPushButton(QCoreApplication::translate("TRestoreForm", "Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RestoreButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(BackupList);
    layout->addLayout(buttons);

    // RestoreButtonClick refreshes and then rethrows the restore action's exception, so the click
    // runs inside guarded rather than being connected to it directly.
    connect(RestoreButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { RestoreButtonClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    // Restore is enabled only while a row is selected; refresh sets the button again after each
    // reload.
    connect(BackupList, &QTreeWidget::itemSelectionChanged, this,
            [this] { RestoreButton->setEnabled(!BackupList->selectedItems().isEmpty()); });
    // Called last because it enables RestoreButton and sets Label1's text, so both must already
    // exist.
    refresh();
}

void TRestoreForm::refresh() {
    // Rows are added below in the vector's order, and RestoreButtonClick relies on that to map a
    // row index back to m_backups.
    m_backups = BackupCatalogue::list(m_folder);
    BackupList->clear();
    const RegionalSettings& regional = RegionalSettings::current();
    const QLocale locale = QLocale::system();
    for (const BackupInfo& each : m_backups) {
        auto* item = new QTreeWidgetItem(BackupList);
        // The date comes from the regional settings and the time from the system locale's short
        // format, joined by one space.
        item->setText(0, regional.DateText(each.when.date()) + QLatin1Char(' ') +
                             locale.toString(each.when.time(), QLocale::ShortFormat));
        item->setText(1, each.displayReason());
        item->setText(2, locale.toString(each.days));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        // A backup whose last day is invalid gets an empty cell rather than a date.
        item->setText(3, each.lastDay.isValid() ? regional.DateText(each.lastDay) : QString());
        item->setToolTip(0, each.fileName());
    }
    // Columns are sized only after every row exists, so each one fits its widest text.
    for (int column = 0; column < BackupList->columnCount(); ++column)
        BackupList->resizeColumnToContents(column);
    // The first row becomes current so Restore has a target without a click; with no backups the
    // button is disabled and the label says so.
    if (!m_backups.empty())
        BackupList->setCurrentItem(BackupList->topLevelItem(0));
    RestoreButton->setEnabled(!m_backups.empty());
    Label1->setText(
        m_backups.empty()
            ? QCoreApplication::translate("TRestoreForm",
                                          "There are no backups of the journal yet.")
            : QCoreApplication::translate("TRestoreForm", "Backups of the journal, newest first:"));
}

void TRestoreForm::RestoreButtonClick() {
    // indexOfTopLevelItem gives -1 when there is no current item, and the range check turns that
    // into a silent return.
    const int row = BackupList->indexOfTopLevelItem(BackupList->currentItem());
    if (row < 0 || row >= static_cast<int>(m_backups.size()))
        return;
    // Copied so the value handed to the action does not refer into m_backups, which refresh
    // replaces.
    const BackupInfo chosen = m_backups[static_cast<std::size_t>(row)];
    const QString question =
        QCoreApplication::translate(
            "TRestoreForm",
            "Restore the backup of %1 (%2)?\n\nThe journal as it is now is backed up "
            "first, so this can be undone.")
            .arg(BackupList->currentItem()->text(0), chosen.displayReason());
    // Declining leaves both the list and the journal untouched.
    if (!Dialogs::confirm(this, QCoreApplication::translate("TRestoreForm", "Confirm"), question))
        return;
    try {
        m_restore(chosen);
    } catch (...) {
        // The list may have changed (the safety backup, the rotation).
        refresh();
        // Rethrown so the caller still sees the failure; the dialog stays open, and accept is
        // reached only when the action returns normally.
        throw;
    }
    accept();
}

void RunRestoreCommand(MainWindowServices& main) {
    JournalStore& store = main.store();
    // Captures main and store by reference; it is called only from form.exec below, while both are
    // alive.
    auto restore = [&](const BackupInfo& chosen) {
        const BusyCursor busy;
        // Read before anything is closed, so reopen can return the main window to the same day.
        const QDate shown = main.selectedDay();
        // Nothing of ours may hold the files while they are replaced.
        store.journal().Close();
        store.settings().Close();
        store.journalConnection().close();
        store.settingsConnection().close();
        // Runs on both outcomes, so the main window shows its journal again whether or not the
        // files were replaced.
        auto reopen = [&] {
            main.showSequence();
            main.setSelectedDay(shown);
            main.selectDay();
        };
        try {
            JournalRestore::restore(store.location().folder(), chosen.filePath, true,
                                    &store.lock());
        } catch (...) {
            // On failure the files are reopened as they are, and the error then goes on to
            // RestoreButtonClick.
            reopen();
            throw;
        }
        // Called only after a successful replacement, and before reopen shows the new data.
        BackupPrompts::noteJournalReplaced();
        reopen();
    };
    // The form's list reads the same folder the restore writes to; exec runs the dialog modally
    // and its result is not used.
    TRestoreForm form(main.mainWidget(), store.location().folder(), restore);
    form.exec();
}

} // namespace cumulet
