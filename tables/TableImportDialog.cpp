/*
 * A dialog that maps a table's columns onto the journal and shows the first rows as they would be
 * stored. The column boxes start from TableMapping::guess of the header; further boxes choose the
 * date order, decimal separator, unit and handling of existing days, and a words table gives each
 * weather word a type. options() rebuilds TableImport::Options from the widgets on every call. Any
 * change reruns updatePreview, while a change of the type column first rebuilds the words table
 * with fillWords. m_updating makes previews asked for during that rebuild return at once.
 */
#include "tables/TableImportDialog.h"

#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/WeatherTypes.h"
#include "ui/Guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cumulet {

namespace {

// This is the data of each "(none)" item; TableImport treats any negative column as unmapped.
constexpr int NoColumn = -1;

QString numberText(const QVariant& value) {
    // A null value gives an empty cell; a number is written with the user's regional decimal
    // separator.
    return value.isNull() ? QString() : RegionalSettings::current().floatText(value.toDouble());
}

} // namespace

TableImportDialog::TableImportDialog(TableFile table, QString fileName, bool journalFahrenheit,
                                     QWidget* parent)
    : QDialog(parent)
    , m_table(std::move(table))
    , m_fileName(std::move(fileName))
    , m_journalFahrenheit(journalFahrenheit) {
    setObjectName(QStringLiteral("TableImportDialog"));
    setWindowTitle(QCoreApplication::translate("TableImportDialog", "Import table"));
    // The guess is made before the boxes are built, since each box selects its guessed column when
    // it is created.
    m_guessed.mapping = TableMapping::guess(m_table.header());

    auto* layout = new QVBoxLayout(this);
    m_about = new QLabel(this);
    m_about->setObjectName(QStringLiteral("About"));
    m_about->setText(
        QCoreApplication::translate("TableImportDialog", "%1: %2 rows, %3, separated by %4.")
            .arg(QFileInfo(m_fileName).fileName())
            .arg(m_table.rowCount())
            .arg(m_table.encodingName(), m_table.delimiterName()));
    layout->addWidget(m_about);

    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* columns =
        new QGroupBox(QCoreApplication::translate("TableImportDialog", "Columns"), this);
    top->addWidget(columns);
    auto* form = new QFormLayout(columns);
    m_date = columnBox(QStringLiteral("DateColumn"), m_guessed.mapping.date);
    m_morning = columnBox(QStringLiteral("MorningColumn"), m_guessed.mapping.morning);
    m_day = columnBox(QStringLiteral("DayColumn"), m_guessed.mapping.day);
    m_evening = columnBox(QStringLiteral("EveningColumn"), m_guessed.mapping.evening);
    m_type = columnBox(QStringLiteral("TypeColumn"), m_guessed.mapping.type);
    form->addRow(QCoreApplication::translate("TableImportDialog", "&Date:"), m_date);
    form->addRow(QCoreApplication::translate("TableImportDialog", "&Morning:"), m_morning);
    form->addRow(QCoreApplication::translate("TableImportDialog", "D&ay:"), m_day);
    form->addRow(QCoreApplication::translate("TableImportDialog", "&Evening:"), m_evening);
    form->addRow(QCoreApplication::translate("TableImportDialog", "&Weather type:"), m_type);
    m_notes = new QListWidget(columns);
    m_notes->setObjectName(QStringLiteral("NoteColumns"));
    m_notes->setAccessibleName(
        QCoreApplication::translate("TableImportDialog", "Columns into the note"));
    // The item's index is its column index, and options() relies on this when it collects the
    // checked notes.
    for (int i = 0; i < m_table.header().size(); ++i) {
        auto* item = new QListWidgetItem(m_table.header()[i], m_notes);
        item->setCheckState(m_guessed.mapping.notes.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
    m_notes->setMaximumHeight(90);
    form->addRow(QCoreApplication::translate("TableImportDialog", "&Note:"), m_notes);

    auto* choices = new QGroupBox(
        QCoreApplication::translate("TableImportDialog", "How the table is written"), this);
    top->addWidget(choices);
    auto* choiceForm = new QFormLayout(choices);
    m_dates = new QComboBox(choices);
    m_dates->setObjectName(QStringLiteral("DateOrder"));
    // The value -1 means no choice, so options() leaves `dates` unset and the file's own dates
    // decide; each other item holds its kind as an int.
    m_dates->addItem(QCoreApplication::translate("TableImportDialog", "As the dates show"), -1);
    for (const DateOrder::Kind kind : DateOrder::AllKinds)
        m_dates->addItem(DateOrder(kind, RegionalSettings::current(), {}).description(),
                         static_cast<int>(kind));
    m_decimal = new QComboBox(choices);
    m_decimal->setObjectName(QStringLiteral("DecimalSeparator"));
    // An empty string means no choice; "." or "," becomes the separator in options().
    m_decimal->addItem(QCoreApplication::translate("TableImportDialog", "As the numbers show"),
                       QString());
    m_decimal->addItem(QCoreApplication::translate("TableImportDialog", "Point (12.5)"),
                       QStringLiteral("."));
    m_decimal->addItem(QCoreApplication::translate("TableImportDialog", "Comma (12,5)"),
                       QStringLiteral(","));
    m_unit = new QComboBox(choices);
    m_unit->setObjectName(QStringLiteral("Unit"));
    const QString journalUnit = m_journalFahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
    // The data -1 leaves the unit unset (the journal's), 0 means °C and 1 means °F; options() sets
    // fahrenheit to unit == 1.
    m_unit->addItem(
        QCoreApplication::translate("TableImportDialog", "The journal's (%1)").arg(journalUnit),
        -1);
    m_unit->addItem(
        QCoreApplication::translate("TableImportDialog", "°C, converted to %1").arg(journalUnit),
        0);
    m_unit->addItem(
        QCoreApplication::translate("TableImportDialog", "°F, converted to %1").arg(journalUnit),
        1);
    m_existing = new QComboBox(choices);
    m_existing->setObjectName(QStringLiteral("Existing"));
    // Each item holds the Existing value as an int, which options() casts back.
    m_existing->addItem(QCoreApplication::translate("TableImportDialog", "Replace them"),
                        int(TableImport::Existing::Replace));
    m_existing->addItem(QCoreApplication::translate("TableImportDialog", "Keep them"),
                        int(TableImport::Existing::Keep));
    m_existing->addItem(
        QCoreApplication::translate("TableImportDialog", "Fill only their empty fields"),
        int(TableImport::Existing::Fill));
    choiceForm->addRow(QCoreApplication::translate("TableImportDialog", "Da&tes:"), m_dates);
    choiceForm->addRow(QCoreApplication::translate("TableImportDialog", "De&cimal separator:"),
                       m_decimal);
    choiceForm->addRow(QCoreApplication::translate("TableImportDialog", "&Unit:"), m_unit);
    choiceForm->addRow(QCoreApplication::translate("TableImportDialog", "Days the journal &has:"),
                       m_existing);

    m_words = new QTableWidget(0, 3, this);
    m_words->setObjectName(QStringLiteral("Words"));
    m_words->setAccessibleName(
        QCoreApplication::translate("TableImportDialog", "Weather words and their types"));
    m_words->setHorizontalHeaderLabels(
        {QCoreApplication::translate("TableImportDialog", "Word"),
         QCoreApplication::translate("TableImportDialog", "Days"),
         QCoreApplication::translate("TableImportDialog", "Weather type")});
    m_words->horizontalHeader()->setStretchLastSection(true);
    m_words->verticalHeader()->hide();
    // A row a line high, so that the list of words leaves the preview its room.
    m_words->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    // The table is capped at six rows of that height.
    m_words->setMaximumHeight(6 * (fontMetrics().height() + 10));
    m_words->setTabKeyNavigation(false);
    auto* wordsLabel =
        new QLabel(QCoreApplication::translate("TableImportDialog", "Weather w&ords:"), this);
    wordsLabel->setBuddy(m_words);
    layout->addWidget(wordsLabel);
    layout->addWidget(m_words);

    m_preview = new QTableWidget(0, 7, this);
    m_preview->setObjectName(QStringLiteral("Preview"));
    m_preview->setAccessibleName(
        QCoreApplication::translate("TableImportDialog", "The first rows as they will be stored"));
    m_preview->setHorizontalHeaderLabels(
        {QCoreApplication::translate("TableImportDialog", "Date"),
         QCoreApplication::translate("TableImportDialog", "Weather"),
         QCoreApplication::translate("TableImportDialog", "Morning"),
         QCoreApplication::translate("TableImportDialog", "Day"),
         QCoreApplication::translate("TableImportDialog", "Evening"),
         QCoreApplication::translate("TableImportDialog", "Note"),
         QCoreApplication::translate("TableImportDialog", "Skipped because")});
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setTabKeyNavigation(false);
    m_preview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    auto* previewLabel =
        new QLabel(QCoreApplication::translate("TableImportDialog", "&Preview:"), this);
    previewLabel->setBuddy(m_preview);
    layout->addWidget(previewLabel);
    layout->addWidget(m_preview, 1);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("Problem"));
    m_problem->setWordWrap(true);
    layout->addWidget(m_problem);

    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(QCoreApplication::translate("TableImportDialog", "&Import"),
                                  QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("ImportButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Every change is routed through guarded before rebuilding the preview.
    const auto update = [this] { guarded(this, [this] { updatePreview(); }); };
    for (QComboBox* box :
         {m_date, m_morning, m_day, m_evening, m_dates, m_decimal, m_unit, m_existing})
        connect(box, &QComboBox::currentIndexChanged, this, update);
    // The type column decides which words exist, so the words are rebuilt before the preview that
    // reads their types.
    connect(m_type, &QComboBox::currentIndexChanged, this, [this] {
        guarded(this, [this] {
            fillWords();
            updatePreview();
        });
    });
    connect(m_notes, &QListWidget::itemChanged, this, update);

    // The words come first because options(), which the preview uses, reads the types from the
    // words table.
    fillWords();
    updatePreview();
    resize(860, 720);
}

QComboBox* TableImportDialog::columnBox(const QString& name, int chosen) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItem(QCoreApplication::translate("TableImportDialog", "(none)"), NoColumn);
    for (int i = 0; i < m_table.header().size(); ++i)
        box->addItem(QStringLiteral("%1: %2").arg(i + 1).arg(m_table.header()[i]), i);
    // Item 0 is "(none)", so column c sits at index c + 1: a guess of 2 selects index 3, and a
    // guess of -1 selects "(none)".
    box->setCurrentIndex(chosen + 1);
    return box;
}

void TableImportDialog::fillWords() {
    // The flag is restored when the function returns, so updatePreview is skipped only while this
    // rebuild runs.
    const QScopedValueRollback updating(m_updating, true);
    TableImport::Options options = this->options();
    // With no types given, the analysis only counts the words of the type column; only `words` is
    // used here.
    options.types.clear();
    const TableImport::Analysis analysis = TableImport::analyse(m_table, options);
    const QHash<QString, int> guessed = WeatherWords::guessAll(analysis.words);
    // The count is set to 0 first, which drops the old items and cell widgets before the new rows
    // are made.
    m_words->setRowCount(0);
    m_words->setRowCount(static_cast<int>(analysis.words.size()));
    int row = 0;
    for (const auto& [word, count] : analysis.words) {
        auto* wordItem = new QTableWidgetItem(word);
        wordItem->setFlags(wordItem->flags() & ~Qt::ItemIsEditable);
        m_words->setItem(row, 0, wordItem);
        auto* countItem = new QTableWidgetItem(QString::number(count));
        countItem->setFlags(countItem->flags() & ~Qt::ItemIsEditable);
        m_words->setItem(row, 1, countItem);
        auto* type = new QComboBox(m_words);
        type->addItem(QCoreApplication::translate("TableImportDialog", "(no type)"), -1);
        for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code)
            type->addItem(WeatherTypes::displayName(code), code);
        const int code = guessed.value(WeatherWords::key(word), -1);
        // No guess (-1), or a guess of 0, selects "(no type)".
        type->setCurrentIndex(code <= 0 ? 0 : code);
        // A type chosen for a word changes the types in options(), so the preview is refreshed.
        connect(type, &QComboBox::currentIndexChanged, this,
                [this] { guarded(this, [this] { updatePreview(); }); });
        m_words->setCellWidget(row, 2, type);
        ++row;
    }
    m_words->resizeColumnsToContents();
}

TableImport::Options TableImportDialog::options() const {
    TableImport::Options options;
    options.mapping.date = m_date->currentData().toInt();
    options.mapping.morning = m_morning->currentData().toInt();
    options.mapping.day = m_day->currentData().toInt();
    options.mapping.evening = m_evening->currentData().toInt();
    options.mapping.type = m_type->currentData().toInt();
    for (int i = 0; i < m_notes->count(); ++i) {
        if (m_notes->item(i)->checkState() == Qt::Checked)
            options.mapping.notes << i;
    }
    // Only words given a type above 0 enter `types`, keyed by WeatherWords::key of the shown word,
    // just as TableImport looks them up.
    for (int row = 0; row < m_words->rowCount(); ++row) {
        const auto* type = qobject_cast<const QComboBox*>(m_words->cellWidget(row, 2));
        const int code = type ? type->currentData().toInt() : -1;
        if (code > 0 && m_words->item(row, 0))
            options.types.insert(WeatherWords::key(m_words->item(row, 0)->text()), code);
    }
    // A negative value leaves the option unset, so detection decides.
    if (const int order = m_dates->currentData().toInt(); order >= 0)
        options.dates = static_cast<DateOrder::Kind>(order);
    // The first character of "." or "," is taken.
    if (const QString decimal = m_decimal->currentData().toString(); !decimal.isEmpty())
        options.decimal = decimal.front();
    if (const int unit = m_unit->currentData().toInt(); unit >= 0)
        options.fahrenheit = unit == 1;
    options.existing = static_cast<TableImport::Existing>(m_existing->currentData().toInt());
    return options;
}

void TableImportDialog::updatePreview() {
    // This is skipped while fillWords rebuilds the words, whose boxes are only half made.
    if (m_updating)
        return;
    m_preview->setRowCount(0);
    QString problem;
    QList<TableImport::Converted> rows;
    try {
        // convert throws when no date column is chosen or the order or separator cannot be
        // decided. The message then fills the problem label, and with no rows the Import button is
        // disabled.
        rows = TableImport::convert(m_table, options(), m_journalFahrenheit, 0, PreviewRows);
    } catch (const CumuletError& error) {
        problem = error.message();
    }
    m_preview->setRowCount(static_cast<int>(rows.size()));
    const RegionalSettings& settings = RegionalSettings::current();
    int row = 0;
    for (const TableImport::Converted& converted : rows) {
        // The cells follow the preview's column order; a row that will be skipped shows its reason
        // in the last column.
        const QStringList cells = {
            converted.date.isValid() ? settings.DateText(converted.date) : QString(),
            converted.type.isNull() ? QString() : WeatherTypes::displayName(converted.type.toInt()),
            numberText(converted.morning),
            numberText(converted.day),
            numberText(converted.evening),
            converted.note.toString(),
            converted.problem};
        for (int column = 0; column < cells.size(); ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    m_preview->resizeColumnsToContents();
    const TableImport::Options chosen = options();
    // The note about conversion appears only when there is no problem to show and the chosen unit
    // differs from the journal's.
    if (problem.isEmpty() && chosen.fahrenheit && *chosen.fahrenheit != m_journalFahrenheit)
        problem =
            QCoreApplication::translate(
                "TableImportDialog", "Temperatures are converted to %1 and rounded to one decimal.")
                .arg(m_journalFahrenheit ? QStringLiteral("°F") : QStringLiteral("°C"));
    m_problem->setText(problem);
    // Import needs a date column and at least one converted preview row, even if every row shown
    // has a problem; an error or a table without rows disables it.
    m_import->setEnabled(chosen.mapping.date >= 0 && !rows.isEmpty());
}

} // namespace cumulet
