#pragma once

#include "backup/BackupInfo.h"

#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace cumulet {

class MainWindowServices;

// "Restore from backup": the backups of the journal, newest first, with when and why each was
// taken, the days it holds and its last day. "Restore" asks first and then hands the chosen
// backup to the restore action; the window closes once that has succeeded.
class TRestoreForm : public QDialog {
    Q_OBJECT
public:
    using RestoreAction = std::function<void(const BackupInfo&)>;

    TRestoreForm(QWidget* parent, const QString& journalFolder, RestoreAction restore);

    // Reads the list again.
    void refresh();
    // The "Restore" button: confirmation, then the restore action. An error is shown in the
    // error box and the window stays.
    void RestoreButtonClick();

    const std::vector<BackupInfo>& backups() const { return m_backups; }

private:
    QLabel* Label1;
    QTreeWidget* BackupList;
    QPushButton* RestoreButton;
    QPushButton* CloseButton;

    QString m_folder;
    RestoreAction m_restore;
    std::vector<BackupInfo> m_backups;
};

// File "Restore from backup...": the window over the main window's journal. A restore closes
// the main window's tables and connections, replaces both files (after the safety backup),
// opens them again and shows the day that was shown before.
void RunRestoreCommand(MainWindowServices& main);

} // namespace cumulet
