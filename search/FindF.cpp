/*
 * A tool window that searches the journal by words in the notes, weather types, a temperature
 * limit and a date range, and lists the matching days in a sortable table. Every control change
 * ends in runSearch. runSearch reads the controls into SearchCriteria, marks unreadable fields
 * pink, runs JournalSearch over the store's journal and hands the hits to FindResultsModel,
 * keeping the current day selected where it can. On This Day saves the controls, clears them and
 * searches one calendar date across the years; Back restores the saved controls. m_restoring holds
 * off searches while code changes many controls at once. Each window activation takes outside
 * changes and searches again.
 */
#include "search/FindF.h"

#include "core/JournalStore.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"
#include "core/WeatherTypes.h"
#include "search/FindResultsModel.h"
#include "ui/Contrast.h"
#include "ui/Dialogs.h"
#include "ui/FocusTable.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

namespace cumulet {

namespace {

// Paints the note line with the matched words in bold.
class NoteDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // First draws the item's usual background and selection with the text removed. Then it lays
    // out the model's note HTML in a QTextDocument and draws it centred vertically in the cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        // Without this, the style would also paint the plain note under the rich one.
        item.text.clear();
        item.widget->style()->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

        QTextDocument document;
        document.setDefaultFont(item.font);
        document.setDocumentMargin(2);
        document.setHtml(index.data(FindResultsModel::NoteHtmlRole).toString());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = item.palette;
        // The document layout draws with the palette's Text colour. A selected row swaps in
        // HighlightedText so the note stays readable on the highlight.
        context.palette.setColor(QPalette::Text,
                                 item.palette.color(item.state & QStyle::State_Selected
                                                        ? QPalette::HighlightedText
                                                        : QPalette::Text));
        painter->save();
        const QRect area = item.rect;
        // Centres the document in the row. A 20 px row and an 18 px document start the document 1
        // px below the cell top.
        painter->translate(area.left(),
                           area.top() + (area.height() - document.size().height()) / 2);
        // The clip is in the translated coordinates, so a long note is cut at the cell's right
        // edge instead of running into the next cell.
        painter->setClipRect(QRect(0, 0, area.width(), area.height()));
        document.documentLayout()->draw(painter, context);
        painter->restore();
    }
};

// One day has its own translation, and any other count uses the numbered one: 0 gives "0 days
// found", and 12 gives "12 days found".
QString countOf(std::size_t count) {
    return count == 1 ? QCoreApplication::translate("TFindForm", "1 day found")
                      : QCoreApplication::translate("TFindForm", "%1 days found").arg(count);
}

} // namespace

// The form deletes itself when closed. The constructor runs one search so that the table, status
// line and count match the starting controls before the form is shown.
TFindForm::TFindForm(MainWindowServices& main, QWidget* parent)
    : QWidget(parent, Qt::Tool)
    , m_main(main)
    , m_model(new FindResultsModel(this)) {
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QCoreApplication::translate("TFindForm", "Find"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    resize(FormScale::px(760), FormScale::px(520));
    runSearch();
}

TFindForm::~TFindForm() = default;

void TFindForm::buildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* searchRow = new QHBoxLayout;
    auto* searchLabel = new QLabel(QCoreApplication::translate("TFindForm", "&Find:"), this);
    SearchEdit = new QLineEdit(this);
    SearchEdit->setObjectName(QStringLiteral("SearchEdit"));
    SearchEdit->setPlaceholderText(QCoreApplication::translate(
        "TFindForm", "Words in the notes; \"a phrase\" in double quotes"));
    SearchEdit->setClearButtonEnabled(true);
    SearchEdit->setAccessibleName(QCoreApplication::translate("TFindForm", "Find"));
    searchLabel->setBuddy(SearchEdit);
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(SearchEdit, 1);
    layout->addLayout(searchRow);

    auto* typesBox = new QGroupBox(QCoreApplication::translate("TFindForm", "Weather types"), this);
    typesBox->setObjectName(QStringLiteral("TypesBox"));
    auto* typesGrid = new QGridLayout(typesBox);
    // One check box per weather code, six to a grid row. TypeBoxes is indexed by code − 1. Code 7
    // lands in row 1, column 0, and column 6 is left for All and None.
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        auto* box = new QCheckBox(WeatherTypes::displayName(code), typesBox);
        box->setObjectName(QStringLiteral("TypeBox%1").arg(code));
        box->setChecked(true);
        typesGrid->addWidget(box, (code - 1) / 6, (code - 1) % 6);
        // Each toggle searches again unless m_restoring is set. All, None and restoreControls set
        // it so that many toggles give one search.
        connect(box, &QCheckBox::toggled, this, [this] { runSearch(); });
        TypeBoxes[static_cast<std::size_t>(code - 1)] = box;
    }
    AllTypesButton = new QPushButton(QCoreApplication::translate("TFindForm", "All"), typesBox);
    AllTypesButton->setObjectName(QStringLiteral("AllTypesButton"));
    NoTypesButton = new QPushButton(QCoreApplication::translate("TFindForm", "None"), typesBox);
    NoTypesButton->setObjectName(QStringLiteral("NoTypesButton"));
    typesGrid->addWidget(AllTypesButton, 0, 6);
    typesGrid->addWidget(NoTypesButton, 1, 6);
    layout->addWidget(typesBox);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(QCoreApplication::translate("TFindForm", "Temperature"), this));
    TempCondition = new QComboBox(this);
    TempCondition->setObjectName(QStringLiteral("TempCondition"));
    // runSearch reads the indexes this way: 0, the empty entry, means no condition, 1 means below
    // and 2 means above.
    TempCondition->addItems({QString(), QCoreApplication::translate("TFindForm", "below"),
                             QCoreApplication::translate("TFindForm", "above")});
    TempCondition->setToolTip(
        QCoreApplication::translate("TFindForm", "On any of the three temperatures"));
    TempCondition->setAccessibleName(
        QCoreApplication::translate("TFindForm", "Temperature condition"));
    filterRow->addWidget(TempCondition);
    TempEdit = new QLineEdit(this);
    TempEdit->setObjectName(QStringLiteral("TempEdit"));
    TempEdit->setMaximumWidth(70);
    TempEdit->setAccessibleName(QCoreApplication::translate("TFindForm", "Temperature"));
    filterRow->addWidget(TempEdit);
    // The unit text is taken from the main window once, when the form is built.
    TempUnit = new QLabel(m_main.unitText(), this);
    TempUnit->setObjectName(QStringLiteral("TempUnit"));
    filterRow->addWidget(TempUnit);
    filterRow->addSpacing(24);
    // The regional short date format is shown as the placeholder, the same form that parseDate
    // reads in runSearch.
    const QString format = RegionalSettings::current().shortDateFormat();
    filterRow->addWidget(new QLabel(QCoreApplication::translate("TFindForm", "From"), this));
    FromEdit = new QLineEdit(this);
    FromEdit->setObjectName(QStringLiteral("FromEdit"));
    FromEdit->setPlaceholderText(format);
    FromEdit->setMaximumWidth(110);
    FromEdit->setAccessibleName(QCoreApplication::translate("TFindForm", "From"));
    filterRow->addWidget(FromEdit);
    filterRow->addWidget(new QLabel(QCoreApplication::translate("TFindForm", "To"), this));
    ToEdit = new QLineEdit(this);
    ToEdit->setObjectName(QStringLiteral("ToEdit"));
    ToEdit->setPlaceholderText(format);
    ToEdit->setMaximumWidth(110);
    ToEdit->setAccessibleName(QCoreApplication::translate("TFindForm", "To"));
    filterRow->addWidget(ToEdit);
    filterRow->addStretch(1);
    layout->addLayout(filterRow);

    auto* bannerRow = new QHBoxLayout;
    OnThisDayLabel = new QLabel(this);
    OnThisDayLabel->setObjectName(QStringLiteral("OnThisDayLabel"));
    QFont bannerFont = OnThisDayLabel->font();
    bannerFont.setBold(true);
    OnThisDayLabel->setFont(bannerFont);
    BackButton = new QPushButton(QCoreApplication::translate("TFindForm", "Back to Find"), this);
    BackButton->setObjectName(QStringLiteral("BackButton"));
    bannerRow->addWidget(OnThisDayLabel, 1);
    bannerRow->addWidget(BackButton);
    layout->addLayout(bannerRow);
    // The banner and Back stay hidden until showOnThisDay, and BackButtonClick hides them again.
    OnThisDayLabel->hide();
    BackButton->hide();

    ResultsView = new FocusTable(this);
    ResultsView->setAccessibleName(QCoreApplication::translate("TFindForm", "Days found"));
    ResultsView->setObjectName(QStringLiteral("ResultsView"));
    ResultsView->setModel(m_model);
    ResultsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultsView->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultsView->setWordWrap(false);
    ResultsView->setIconSize(QSize(30, 16));
    ResultsView->verticalHeader()->hide();
    ResultsView->verticalHeader()->setDefaultSectionSize(20);
    ResultsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Only the note column gets the bold-match painting. The other columns keep the default
    // delegate.
    ResultsView->setItemDelegateForColumn(FindResultsModel::NoteColumn,
                                          new NoteDelegate(ResultsView));
    QHeaderView* header = ResultsView->horizontalHeader();
    header->setSortIndicatorShown(true);
    // The indicator starts on the model's own sort, so it matches the order in which the first
    // hits arrive.
    header->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
    header->setSectionsClickable(true);
    header->setStretchLastSection(true);
    header->resizeSection(FindResultsModel::DateColumn, FormScale::px(90));
    header->resizeSection(FindResultsModel::WeatherColumn, FormScale::px(150));
    for (int column : {FindResultsModel::MorningColumn, FindResultsModel::DayColumn,
                       FindResultsModel::EveningColumn})
        header->resizeSection(column, FormScale::px(64));
    // The filter sees Return and Enter on the table before the view does, so they can open the
    // current day.
    ResultsView->installEventFilter(this);
    layout->addWidget(ResultsView, 1);

    auto* buttonRow = new QHBoxLayout;
    ShowDayButton = new QPushButton(QCoreApplication::translate("TFindForm", "Show Day"), this);
    ShowDayButton->setObjectName(QStringLiteral("ShowDayButton"));
    OnThisDayButton =
        new QPushButton(QCoreApplication::translate("TFindForm", "On This Day"), this);
    OnThisDayButton->setObjectName(QStringLiteral("OnThisDayButton"));
    OnThisDayButton->setToolTip(
        QCoreApplication::translate("TFindForm", "The selected day's date in every year"));
    CloseButton = new QPushButton(QCoreApplication::translate("TFindForm", "Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttonRow->addWidget(ShowDayButton);
    buttonRow->addWidget(OnThisDayButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(CloseButton);
    layout->addLayout(buttonRow);

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    m_statusLabel = new QLabel(StatusBar);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_countLabel = new QLabel(StatusBar);
    m_countLabel->setObjectName(QStringLiteral("CountLabel"));
    StatusBar->addWidget(m_statusLabel, 1);
    StatusBar->addPermanentWidget(m_countLabel);
    layout->addWidget(StatusBar);

    auto search = [this] { guarded(this, [this] { runSearch(); }); };
    // Every text change and condition change searches again, so the results follow the typing.
    for (QLineEdit* edit : {SearchEdit, TempEdit, FromEdit, ToEdit})
        connect(edit, &QLineEdit::textChanged, this, search);
    connect(TempCondition, &QComboBox::currentIndexChanged, this, search);
    // Return in the search field moves to the results and selects the first row if none is
    // current, so a second Return opens that day through the event filter.
    connect(SearchEdit, &QLineEdit::returnPressed, this, [this] {
        ResultsView->setFocus(Qt::OtherFocusReason);
        if (!ResultsView->currentIndex().isValid() && m_model->rowCount() > 0)
            ResultsView->selectRow(0);
    });
    connect(ResultsView, &QTableView::doubleClicked, this,
            [this] { guarded(this, [this] { ResultsViewDblClick(); }); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { guarded(this, [this, column] { ResultsHeaderClick(column); }); });
    connect(ShowDayButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { ResultsViewDblClick(); }); });
    connect(OnThisDayButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { OnThisDayButtonClick(); }); });
    connect(BackButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { BackButtonClick(); }); });
    connect(AllTypesButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { AllTypesButtonClick(); }); });
    connect(NoTypesButton, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { NoTypesButtonClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Show Day and On This Day need a current row, so they follow the selection model's
    // current-row changes.
    connect(ResultsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { updateButtons(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

// A fixed pink, the same in every palette.
QColor TFindForm::errorColour() {
    return QColor(0xff, 0xc8, 0xc8);
}

void TFindForm::markError(QLineEdit* edit, bool error) {
    if (!error) {
        // Clearing the mark sets a default palette in place of the pink one.
        edit->setPalette(QPalette());
        return;
    }
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, errorColour());
    // The pink is the same in every theme; a dark theme's light text would not show on it.
    palette.setColor(QPalette::Text,
                     Contrast::readableOn(errorColour(), palette.color(QPalette::Text)));
    edit->setPalette(palette);
}

QString TFindForm::statusText() const {
    return m_statusLabel->text();
}

QString TFindForm::countText() const {
    return m_countLabel->text();
}

// Placed at most once per form, so later showings keep wherever the user moved it. The flag is set
// even when there is no main window or screen.
void TFindForm::placeBesideMain() {
    if (m_placed)
        return;
    m_placed = true;
    // Beside the main window where the screen has room, so that both stay in sight.
    const QWidget* main = m_main.mainWidget();
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!main || !screen)
        return;
    const QRect room = screen->availableGeometry();
    // The spot is 8 px right of the main window's frame, top-aligned, then clamped into its
    // screen's available area. With a room 1920 px wide and a 780 px wide form, any left edge past
    // 1919 − 780 = 1139 becomes 1139.
    const QRect beside(main->frameGeometry().topRight() + QPoint(8, 0), frameGeometry().size());
    move(QPoint(std::clamp(beside.left(), room.left(),
                           std::max(room.left(), room.right() - beside.width())),
                std::clamp(beside.top(), room.top(),
                           std::max(room.top(), room.bottom() - beside.height()))));
}

// Selecting the existing text lets the next typed word replace the last search.
void TFindForm::showFind() {
    placeBesideMain();
    show();
    raise();
    activateWindow();
    SearchEdit->setFocus(Qt::ShortcutFocusReason);
    SearchEdit->selectAll();
}

// While m_restoring is set the search is skipped. The code that set it calls runSearch itself once
// all controls are in place.
void TFindForm::runSearch() {
    if (m_restoring)
        return;
    SearchCriteria criteria;
    // No control holds the On This Day date, so it is carried over from the last criteria.
    criteria.onThisDay = m_criteria.onThisDay;
    criteria.text = SearchEdit->text();
    // criteria.types is indexed by the code itself, and TypeBoxes by code − 1.
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code)
        criteria.types.set(static_cast<std::size_t>(code),
                           TypeBoxes[static_cast<std::size_t>(code - 1)]->isChecked());

    const RegionalSettings& settings = RegionalSettings::current();
    QStringList problems;
    bool temperatureError = false;
    const QString temperature = TempEdit->text().trimmed();
    // A temperature filters only when a condition is chosen and a value is typed. A value with no
    // condition is ignored without a mark, and an unreadable value is reported and left out of the
    // search.
    if (TempCondition->currentIndex() > 0 && !temperature.isEmpty()) {
        if (const std::optional<double> value = settings.parseFloat(temperature)) {
            criteria.condition = TempCondition->currentIndex() == 1 ? TemperatureCondition::Below
                                                                    : TemperatureCondition::Above;
            criteria.value = *value;
        } else {
            temperatureError = true;
            problems << QCoreApplication::translate("TFindForm",
                                                    "'%1' is not a valid floating point value")
                            .arg(temperature);
        }
    }
    markError(TempEdit, temperatureError);

    // A date that does not convert is left out of the search, as a temperature is.
    auto dateOf = [&](QLineEdit* edit) {
        const QString text = edit->text().trimmed();
        std::optional<QDate> day;
        if (!text.isEmpty()) {
            day = settings.parseDate(text);
            if (!day)
                problems << QCoreApplication::translate("TFindForm", "'%1' is not a valid date")
                                .arg(text);
        }
        markError(edit, !text.isEmpty() && !day);
        return day ? *day : QDate();
    };
    criteria.from = dateOf(FromEdit);
    criteria.to = dateOf(ToEdit);
    // Dates in the wrong order mark both fields and drop both from the search. From 10 March to 1
    // March therefore searches every date, not none.
    if (criteria.from.isValid() && criteria.to.isValid() && criteria.from > criteria.to) {
        problems << QCoreApplication::translate("TFindForm", "The first date is after the last");
        markError(FromEdit, true);
        markError(ToEdit, true);
        criteria.from = criteria.to = QDate();
    }
    // The criteria are stored as searched, with bad fields left out; On This Day and the next
    // search read them.
    m_criteria = criteria;

    // The current day is read before the model is refilled, so its row can be found again among
    // the new hits.
    const QDate kept = currentDay();
    std::vector<SearchHit> hits = JournalSearch::search(m_main.store().journal(), criteria);
    const std::size_t found = hits.size();
    m_model->setHits(std::move(hits), searchTerms(criteria.text));

    QStringList status;
    for (const QString& problem : problems)
        status << Dialogs::withFullStop(problem);
    // With no criteria the count is blanked. The prompt to type or filter shows only when there is
    // no problem to report instead.
    if (criteria.isEmpty()) {
        if (problems.isEmpty())
            status << QCoreApplication::translate("TFindForm", "Type a word or choose a filter.");
        m_countLabel->clear();
    } else {
        m_countLabel->setText(countOf(found));
    }
    m_statusLabel->setText(status.join(QLatin1Char(' ')));

    // Selects the kept day if it is still among the hits, otherwise the first row. With no rows
    // the selection is left alone.
    if (m_model->rowCount() > 0) {
        const int row = kept.isValid() ? m_model->rowOf(kept) : -1;
        ResultsView->selectRow(row >= 0 ? row : 0);
        ResultsView->scrollTo(m_model->index(row >= 0 ? row : 0, 0));
    }
    updateButtons();
}

// An invalid date means there is no current row.
QDate TFindForm::currentDay() const {
    const QModelIndex current = ResultsView->currentIndex();
    return current.isValid() ? current.data(FindResultsModel::DayRole).toDate() : QDate();
}

void TFindForm::updateButtons() {
    const bool chosen = currentDay().isValid();
    ShowDayButton->setEnabled(chosen);
    OnThisDayButton->setEnabled(chosen);
}

// Shared by double-click, Show Day and Return. Nothing is emitted when no day is current.
void TFindForm::ResultsViewDblClick() {
    const QDate day = currentDay();
    if (day.isValid())
        emit dayChosen(day);
}

// A click on a column that cannot sort puts the indicator back at once. Signals are blocked so
// nothing reacts to the header's own change.
void TFindForm::ResultsHeaderClick(int column) {
    QHeaderView* header = ResultsView->horizontalHeader();
    if (!FindResultsModel::sortable(column)) {
        // Only the date and the temperatures sort; the indicator stays where it was.
        header->blockSignals(true);
        header->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
        header->blockSignals(false);
        return;
    }
    // A click on the sorted column flips its order. A new column starts descending for the date,
    // newest first, and ascending for a temperature.
    const Qt::SortOrder order =
        column == m_model->sortColumn()
            ? (m_model->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder
                                                          : Qt::AscendingOrder)
            : (column == FindResultsModel::DateColumn ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The current day is kept across the sort and selected again at its new row.
    const QDate kept = currentDay();
    m_model->sort(column, order);
    header->blockSignals(true);
    header->setSortIndicator(column, order);
    header->blockSignals(false);
    const int row = m_model->rowOf(kept);
    if (row >= 0) {
        ResultsView->selectRow(row);
        ResultsView->scrollTo(m_model->index(row, 0));
    }
}

// Stores the raw texts and indexes rather than the parsed values, so a restore also brings back a
// field's bad text and its pink mark.
TFindForm::SavedSearch TFindForm::saveControls() const {
    SavedSearch saved;
    saved.text = SearchEdit->text();
    for (std::size_t i = 0; i < TypeBoxes.size(); ++i)
        saved.types[i] = TypeBoxes[i]->isChecked();
    saved.condition = TempCondition->currentIndex();
    saved.temperature = TempEdit->text();
    saved.from = FromEdit->text();
    saved.to = ToEdit->text();
    return saved;
}

// The flag keeps each setText and setChecked from starting its own search. The caller searches
// once afterwards.
void TFindForm::restoreControls(const SavedSearch& saved) {
    m_restoring = true;
    SearchEdit->setText(saved.text);
    for (std::size_t i = 0; i < TypeBoxes.size(); ++i)
        TypeBoxes[i]->setChecked(saved.types[i]);
    TempCondition->setCurrentIndex(saved.condition);
    TempEdit->setText(saved.temperature);
    FromEdit->setText(saved.from);
    ToEdit->setText(saved.to);
    m_restoring = false;
}

// The controls are saved only when entering the mode. A second On This Day from inside it keeps
// the first search for Back.
void TFindForm::showOnThisDay(QDate day) {
    if (!day.isValid())
        return;
    if (!m_criteria.onThisDay.isValid())
        m_saved = saveControls();
    // The cleared state is every type checked and empty text fields, so only the date picks the
    // days.
    SavedSearch cleared;
    cleared.types.fill(true);
    restoreControls(cleared);
    m_criteria.onThisDay = day;

    // The day number and the system locale's month name, such as "29 February".
    const QString dayText =
        QStringLiteral("%1 %2").arg(day.day()).arg(QLocale::system().monthName(day.month()));
    if (day.month() == 2 && day.day() == 29)
        OnThisDayLabel->setText(
            QCoreApplication::translate("TFindForm",
                                        "On this day: %1, in the leap years only, newest first.")
                .arg(dayText));
    else
        OnThisDayLabel->setText(
            QCoreApplication::translate(
                "TFindForm", "On this day: %1, in every year of the journal, newest first.")
                .arg(dayText));
    OnThisDayLabel->show();
    BackButton->show();
    setWindowTitle(QCoreApplication::translate("TFindForm", "On This Day"));

    // Sorting before the search makes the new hits come newest first. The indicator is set with
    // signals blocked.
    m_model->sort(FindResultsModel::DateColumn, Qt::DescendingOrder);
    ResultsView->horizontalHeader()->blockSignals(true);
    ResultsView->horizontalHeader()->setSortIndicator(FindResultsModel::DateColumn,
                                                      Qt::DescendingOrder);
    ResultsView->horizontalHeader()->blockSignals(false);
    // With no current index, runSearch keeps no day and selects row 0, the newest year.
    ResultsView->clearSelection();
    ResultsView->setCurrentIndex(QModelIndex());
    runSearch();
    placeBesideMain();
    show();
    raise();
    activateWindow();
    ResultsView->setFocus(Qt::OtherFocusReason);
}

void TFindForm::OnThisDayButtonClick() {
    showOnThisDay(currentDay());
}

// onThisDay is cleared before the restore and search, so the restored search runs over all dates
// again.
void TFindForm::BackButtonClick() {
    m_criteria.onThisDay = QDate();
    OnThisDayLabel->hide();
    BackButton->hide();
    setWindowTitle(QCoreApplication::translate("TFindForm", "Find"));
    restoreControls(m_saved);
    runSearch();
    SearchEdit->setFocus(Qt::OtherFocusReason);
}

// All boxes change silently, then one search runs.
void TFindForm::AllTypesButtonClick() {
    m_restoring = true;
    for (QCheckBox* box : TypeBoxes)
        box->setChecked(true);
    m_restoring = false;
    runSearch();
}

// Unchecking every type gives one search rather than one per box.
void TFindForm::NoTypesButtonClick() {
    m_restoring = true;
    for (QCheckBox* box : TypeBoxes)
        box->setChecked(false);
    m_restoring = false;
    runSearch();
}

bool TFindForm::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter on the table open the current day and are consumed, so the view does not
    // act on them too.
    if (watched == ResultsView && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            guarded(this, [this] { ResultsViewDblClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The form is deleted later, not at once. The new name keeps the main window from finding it until
// then.
void TFindForm::closeEvent(QCloseEvent* event) {
    // Deleted later: until then the main window must not find it for its next command.
    setObjectName(QStringLiteral("ClosedFindForm"));
    QWidget::closeEvent(event);
    // The keyboard goes back to the main window, for its next command.
    if (QWidget* main = m_main.mainWidget(); main && main->isVisible())
        main->activateWindow();
}

// Every activation while the form is visible takes outside changes and searches again, so the
// table reflects the journal as it is now.
bool TFindForm::event(QEvent* event) {
    // The journal may have changed in the main window meanwhile.
    if (event->type() == QEvent::WindowActivate && isVisible())
        guarded(this, [this] {
            // Another program may have changed it too.
            m_main.takeOutsideChanges();
            runSearch();
        });
    return QWidget::event(event);
}

} // namespace cumulet
