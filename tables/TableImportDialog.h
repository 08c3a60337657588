#pragma once

#include "tables/TableFile.h"
#include "tables/TableImport.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace cumulet {

// The window of File > Import table...: a table from elsewhere, its first rows as they will
// be stored, and the choices that decide that: which column goes into which field, how its
// dates and numbers are written, its unit, which type each weather word stands for, and what
// becomes of days the journal already has. Every choice redraws the preview at once; Import
// accepts the window with the options made.
class TableImportDialog : public QDialog {
    Q_OBJECT
public:
    TableImportDialog(TableFile table, QString fileName, bool journalFahrenheit,
                      QWidget* parent = nullptr);

    // The choices as they stand.
    TableImport::Options options() const;

    // Rows shown in the preview.
    static constexpr int PreviewRows = 20;

private:
    void buildMapping();
    void buildChoices();
    void fillWords();
    void updatePreview();
    QComboBox* columnBox(const QString& name, int chosen);

    TableFile m_table;
    QString m_fileName;
    bool m_journalFahrenheit;
    TableImport::Options m_guessed;

    QLabel* m_about = nullptr;
    QComboBox* m_date = nullptr;
    QComboBox* m_morning = nullptr;
    QComboBox* m_day = nullptr;
    QComboBox* m_evening = nullptr;
    QComboBox* m_type = nullptr;
    QListWidget* m_notes = nullptr;
    QComboBox* m_dates = nullptr;
    QComboBox* m_decimal = nullptr;
    QComboBox* m_unit = nullptr;
    QComboBox* m_existing = nullptr;
    QTableWidget* m_words = nullptr;
    QTableWidget* m_preview = nullptr;
    QLabel* m_problem = nullptr;
    QPushButton* m_import = nullptr;
    bool m_updating = false;
};

} // namespace cumulet
