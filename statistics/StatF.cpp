/*
 * Builds and runs the statistics dialog: a top row for the date range with Refresh and Close, a
 * temperature line chart and a weather-type bar chart sharing one cell, and a bottom row of mode,
 * period and type controls. Showing the dialog checks the journal table, reads the unit, sets a
 * range ending today and loads. Refresh, a radio button, a check box or leaving the end date each
 * load again through guarded. LoadData reads the range's days once and reuses them while the range
 * and the file's data version stay the same, then gives the built points to both charts.
 */
#include "statistics/StatF.h"

#include "core/Clock.h"
#include "core/DayReader.h"
#include "core/Errors.h"
#include "core/RegionalSettings.h"
#include "core/Schema.h"
#include "core/UnitSetting.h"
#include "core/WeatherTypes.h"
#include "ui/BusyCursor.h"
#include "ui/ChartContextMenu.h"
#include "ui/DatePicker.h"
#include "ui/EnterAsTab.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStackedBarSeries>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <algorithm>

namespace cumulet {

namespace {

// The window's client area; with a frame it is 615 by 446 pixels.
constexpr int FormWidth = 607;
constexpr int FormHeight = 412;

// Each helper names its control and places it at a design rectangle scaled by FormScale.
QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(FormScale::rect(geometry));
    return button;
}

QGroupBox* group(QWidget* parent, const char* name, QRect geometry) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(FormScale::rect(geometry));
    return box;
}

} // namespace

TStatForm::TStatForm(const JournalLocation& location, QWidget* parent)
    : QDialog(parent)
    , ADOConnection1(location.journalFile())
    , ADOTable1(ADOConnection1, Schema::journalTable())
    , m_location(location) {
    setObjectName(QStringLiteral("StatForm"));
    setWindowTitle(QCoreApplication::translate("TStatForm", "Statistics"));
    setFont(FormScale::font(font()));

    // keepAtRightEdge measures right margins against the design width, which only holds while the
    // panels keep their built geometry, before the resize below.
    buildTopPanel();
    buildCharts();
    buildBottomPanel();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(FormScale::px(19));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(StatusBar1);
    layout->addWidget(Panel1);

    setTabOrder();
    new EnterAsTab(this);

    const int formWidth = FormScale::px(FormWidth);
    resize(formWidth, FormScale::px(FormHeight));
    // Narrower than this, the controls kept at the right edge would cover the others.
    const int topWidth = TDatum->geometry().right() + 8 + (formWidth - BitBtn1->x());
    const int bottomWidth = GroupBox3->geometry().right() + 8 + (formWidth - GroupBox4->x());
    setMinimumSize(std::max(topWidth, bottomWidth), FormScale::px(360));
    // Centred on the screen rather than on the main window.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TStatForm::~TStatForm() = default;

void TStatForm::buildTopPanel() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(FormScale::px(33));

    Label1 = new QLabel(QCoreApplication::translate("TStatForm", "Select range:"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(FormScale::px(8), FormScale::px(13));
    Label1->adjustSize();

    auto datePicker = [&](const char* name, int x) {
        auto* picker = new DatePicker(Panel2);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setGeometry(x, FormScale::px(9), FormScale::px(86), FormScale::px(21));
        return picker;
    };
    // FDatum starts at the design x of 86, or further right if the translated label reaches past
    // it.
    FDatum = datePicker("FDatum", std::max(FormScale::px(86), Label1->geometry().right() + 4));
    // Wide enough for the whole date in this font, which may be wider than the classic one.
    const int pickerWidth = std::max(FormScale::px(86), FDatum->sizeHint().width());
    FDatum->resize(pickerWidth, FormScale::px(21));
    FDatum->setAccessibleName(QCoreApplication::translate("TStatForm", "First day of the range"));

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    // The short sunken line stands between the two date pickers.
    Bevel1->setGeometry(FDatum->geometry().right() + 6, FormScale::px(19), FormScale::px(10), 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    TDatum = datePicker("TDatum", Bevel1->geometry().right() + 7);
    TDatum->resize(pickerWidth, FormScale::px(21));
    TDatum->setAccessibleName(QCoreApplication::translate("TStatForm", "Last day of the range"));
    // Leaving TDatum rebuilds; FDatum has no event of its own.
    TDatum->installEventFilter(this);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                              QCoreApplication::translate("TStatForm", "Refresh"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(FormScale::rect(447, 6, 75, 25));
    // A longer caption in another language widens the button to the left, towards the range.
    QStyleOptionButton option;
    option.initFrom(BitBtn1);
    option.text = BitBtn1->text();
    option.icon = BitBtn1->icon();
    option.iconSize = BitBtn1->iconSize();
    // The room for the caption is the content width less the icon and 4 pixels. A wider caption
    // moves the left edge left by the shortfall and keeps the right edge, which keepAtRightEdge
    // anchors.
    const int captionRoom =
        style()->subElementRect(QStyle::SE_PushButtonContents, &option, BitBtn1).width() -
        BitBtn1->iconSize().width() - 4;
    const int captionWidth =
        BitBtn1->fontMetrics().size(Qt::TextShowMnemonic, BitBtn1->text()).width();
    if (captionWidth > captionRoom)
        BitBtn1->setGeometry(BitBtn1->geometry().adjusted(captionRoom - captionWidth, 0, 0, 0));
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { BitBtn1Click(); }); });

    Button1 = new QPushButton(QCoreApplication::translate("TStatForm", "Close"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(FormScale::rect(526, 6, 75, 25));
    connect(Button1, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { Button1Click(); }); });

    keepAtRightEdge(Panel2);
}

void TStatForm::buildCharts() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(2, 2, 2, 2);

    Chart1 = new TemperatureChart(font(), GroupBox1);
    Series1 = Chart1->series();
    Chart2 = new TypeChart(font(), GroupBox1);
    LineSeries1 = Chart2->series();
    Chart1->setAccessibleName(QCoreApplication::translate("TStatForm", "Temperature chart"));
    Chart1->setAccessibleDescription(QCoreApplication::translate(
        "TStatForm", "Line chart of the day temperature over the range"));
    Chart2->setAccessibleName(QCoreApplication::translate("TStatForm", "Weather type chart"));
    Chart2->setAccessibleDescription(QCoreApplication::translate(
        "TStatForm", "Bar chart of the number of days of each weather type"));
    Chart2->hide();

    // Both charts share one grid cell; LoadData shows the one chosen and raises it.
    grid->addWidget(Chart1, 0, 0);
    grid->addWidget(Chart2, 0, 0);
    // The data saved are the points as built, not the fewer the line is drawn through.
    ChartContextMenu::attach(Chart1,
                             {[this] { return temperatureCsv(Chart1->points(), m_shown.Period); },
                              [this] { return chartHeading(true); }});
    // The type data saved are those of the last successful load.
    ChartContextMenu::attach(
        Chart2, {[this] { return typeCsv(m_typePoints); }, [this] { return chartHeading(false); }});
}

void TStatForm::buildBottomPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(FormScale::px(64));

    GroupBox3 = group(Panel1, "GroupBox3", QRect(5, 0, 230, 30));
    rbTemp = radio(GroupBox3, "rbTemp", QCoreApplication::translate("TStatForm", "Temperature"),
                   QRect(10, 10, 96, 17));
    rbType = radio(GroupBox3, "rbType", QCoreApplication::translate("TStatForm", "Weather type"),
                   QRect(113, 10, 113, 17));

    GroupBox2 = group(Panel1, "GroupBox2", QRect(378, 0, 226, 30));
    RbDay = radio(GroupBox2, "RbDay", QCoreApplication::translate("TStatForm", "Day"),
                  QRect(9, 10, 65, 17));
    rbWeek = radio(GroupBox2, "rbWeek", QCoreApplication::translate("TStatForm", "Week"),
                   QRect(75, 10, 65, 17));
    rbMonth = radio(GroupBox2, "rbMonth", QCoreApplication::translate("TStatForm", "Month"),
                    QRect(145, 10, 65, 17));

    // A longer caption in another language widens its button, and those after it move along;
    // the group grows to the left when they need more than its room.
    int next = 0;
    // Example: if Day needs 80 pixels, it spans 9 to 89, Week moves to 90 and Month follows Week's
    // new end.
    for (QRadioButton* button : {RbDay, rbWeek, rbMonth}) {
        const int x = std::max(button->x(), next);
        const int width = std::max(button->width(), button->sizeHint().width());
        button->setGeometry(x, button->y(), width, button->height());
        next = x + width + 1;
    }
    // over is how far Month's right edge plus 4 pixels passes the group's width; the group's left
    // edge moves left by that much, so its right edge stays anchored.
    if (const int over = rbMonth->geometry().right() + FormScale::px(4) - GroupBox2->width();
        over > 0)
        GroupBox2->setGeometry(GroupBox2->geometry().adjusted(-over, 0, 0, 0));

    // Every mode or period button reloads, as Refresh does.
    for (QRadioButton* button : {rbTemp, rbType, RbDay, rbWeek, rbMonth})
        connect(button, &QRadioButton::clicked, this,
                [this] { guarded(this, [this] { BitBtn1Click(); }); });

    GroupBox4 = group(Panel1, "GroupBox4", QRect(272, 0, 332, 62));
    QCheckBox** boxes[] = {&cb1, &cb2, &cb3, &cb4,  &cb5,  &cb6,
                           &cb7, &cb8, &cb9, &cb10, &cb11, &cb12};
    const int designColumn = FormScale::px(81);
    // Each column starts at the design width and grows to the widest caption of its three boxes:
    // codes 1 to 3 go in column 0, codes 4 to 6 in column 1, and so on.
    std::array<int, 4> columnWidths{designColumn, designColumn, designColumn, designColumn};
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        const WeatherTypeInfo* info = WeatherTypes::find(code);
        // find's result is used unchecked, so every code from First to Last needs an entry, and
        // boxes[code - 1] needs the codes to run 1 to 12.
        auto* box = new QCheckBox(WeatherTypes::displayCaption(info->code), GroupBox4);
        box->setObjectName(info->checkBox);
        // The caption is short for the room; a screen reader says the type's whole name.
        box->setAccessibleName(WeatherTypes::displayName(info->code));
        box->setChecked(true);
        int& columnWidth = columnWidths[static_cast<std::size_t>((code - 1) / 3)];
        columnWidth = std::max(columnWidth, box->sizeHint().width());
        *boxes[code - 1] = box;
    }
    // Filled down each column: three types per column, four columns 80 apart. A column
    // widens, and the group with it, when a caption needs more room in this font.
    int columnX = FormScale::px(8);
    for (int column = 0; column < 4; ++column) {
        const int width = columnWidths[static_cast<std::size_t>(column)];
        for (int row = 0; row < 3; ++row)
            (*boxes[column * 3 + row])
                ->setGeometry(columnX, FormScale::px(10 + 16 * row), width, FormScale::px(17));
        // Neighbouring columns overlap by one pixel.
        columnX += width - 1;
    }
    // The group ends 4 pixels past the last column, and its right edge sits 3 pixels in from the
    // design width.
    const int groupWidth = columnX + 1 + 3;
    GroupBox4->setGeometry(FormScale::px(FormWidth) - 3 - groupWidth, 0, groupWidth,
                           FormScale::px(62));
    attachCheckBoxes();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Selectall1 = PopupMenu1->addAction(QCoreApplication::translate("TStatForm", "Select All"));
    Selectall1->setObjectName(QStringLiteral("Selectall1"));
    DeselectAll1 = PopupMenu1->addAction(QCoreApplication::translate("TStatForm", "Deselect All"));
    DeselectAll1->setObjectName(QStringLiteral("DeselectAll1"));
    connect(Selectall1, &QAction::triggered, this,
            [this] { guarded(this, [this] { Selectall1Click(); }); });
    connect(DeselectAll1, &QAction::triggered, this,
            [this] { guarded(this, [this] { DeselectAll1Click(); }); });
    // The check boxes pass a right click on to their group.
    GroupBox4->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GroupBox4, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->popup(GroupBox4->mapToGlobal(pos)); });

    keepAtRightEdge(Panel1);
}

QString TStatForm::chartHeading(bool temperature) const {
    const RegionalSettings& settings = RegionalSettings::current();
    QStringList parts;
    if (!temperature)
        parts << QCoreApplication::translate("TStatForm", "Days of each weather type");
    else if (m_shown.Period == StatisticsPeriod::Week)
        parts << QCoreApplication::translate("TStatForm", "Temperatures per week");
    else if (m_shown.Period == StatisticsPeriod::Month)
        parts << QCoreApplication::translate("TStatForm", "Temperatures per month");
    else
        parts << QCoreApplication::translate("TStatForm", "Temperatures per day");
    // Example: "Temperatures per week, <from> – <to>, °C", with the dates in the regional format.
    parts << settings.DateText(m_shown.From) + QStringLiteral(" \u2013 ") +
                 settings.DateText(m_shown.To);
    // The unit is left out when journalUnit could not read it.
    if (temperature && !m_unit.isEmpty())
        parts << m_unit;
    return parts.join(QStringLiteral(", "));
}

QString TStatForm::journalUnit() const {
    try {
        // A connection of its own to the settings file, used only for this one read.
        Connection connection(m_location.settingsFile());
        Table settings(connection, Schema::settingsTable());
        settings.Open();
        return UnitSetting::fahrenheit(settings) ? QStringLiteral("\u00b0F")
                                                 : QStringLiteral("\u00b0C");
    } catch (const CumuletError&) {
        // The unit only names the pictures' values; without it the title line leaves it out.
        return {};
    }
}

void TStatForm::keepAtRightEdge(QWidget* panel) {
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool anchored =
            child == BitBtn1 || child == Button1 || child == GroupBox2 || child == GroupBox4;
        if (anchored)
            m_rightAnchored.append(
                {child, FormScale::px(FormWidth) - child->geometry().right() - 1});
    }
    // From now on, resizes of the panel reach eventFilter, which keeps these margins.
    panel->installEventFilter(this);
}

void TStatForm::setTabOrder() {
    QList<QWidget*> order = {FDatum, TDatum, BitBtn1, Button1, rbTemp,
                             rbType, RbDay,  rbWeek,  rbMonth};
    for (QCheckBox* box : checkBoxes())
        order << box;
    // Links each control to the next: dates, buttons, radio buttons, then the twelve boxes in code
    // order.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

std::array<QCheckBox*, 12> TStatForm::checkBoxes() const {
    return {cb1, cb2, cb3, cb4, cb5, cb6, cb7, cb8, cb9, cb10, cb11, cb12};
}

void TStatForm::attachCheckBoxes() {
    const auto boxes = checkBoxes();
    // The connections are kept so that detachCheckBoxes drops exactly these.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        m_checkBoxClicks[i] = connect(boxes[i], &QCheckBox::clicked, this,
                                      [this] { guarded(this, [this] { BitBtn1Click(); }); });
}

void TStatForm::detachCheckBoxes() {
    for (QMetaObject::Connection& connection : m_checkBoxClicks)
        disconnect(connection);
}

bool TStatForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && (watched == Panel1 || watched == Panel2)) {
        const int width = static_cast<QWidget*>(watched)->width();
        // Each anchored control keeps its recorded margin from its own panel's right edge.
        for (const auto& [widget, margin] : m_rightAnchored) {
            if (widget->parentWidget() == watched)
                widget->move(width - margin - widget->width(), widget->y());
        }
    } else if (watched == TDatum && event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window is an exit: not the calendar
        // popping up, nor another window taking the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // m_reading also stops a focus change from loading before FormShow has checked the table
        // or after the dialog has closed.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            isVisible() && m_reading)
            guarded(this, [this] { BitBtn1Click(); });
    }
    // The event always goes on to the base class; nothing is filtered out.
    return QDialog::eventFilter(watched, event);
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show that the program asks for loads; a spontaneous one from the window system does
    // not.
    if (!event->spontaneous())
        guarded(this, [this] { FormShow(); });
}

void TStatForm::done(int result) {
    // FormClose runs before the base class ends the dialog, so m_reading is already off for any
    // focus change that follows.
    guarded(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TStatForm::FormShow() {
    setWindowTitle(QCoreApplication::translate("TStatForm", "Statistics"));
    // Each rebuild reads only its range straight from the database, so the journal's rows
    // are never held here a second time: opening checks the table, and reads no row.
    m_reading = false;
    // If the check throws, m_reading stays false and every load refuses.
    ADOTable1.checkStructure();
    m_reading = true;
    m_unit = journalUnit();
    RbDay->setChecked(true);
    rbTemp->setChecked(true);
    // Set quietly so that no change signal loads before the LoadData below; the range covers eight
    // days, both ends included.
    TDatum->setDateQuietly(Clock::today());
    FDatum->setDateQuietly(TDatum->date().addDays(-7));
    // Focus starts in FDatum, so leaving TDatum later is what reloads.
    FDatum->setFocus(Qt::OtherFocusReason);
    LoadData();
}

void TStatForm::FormClose() {
    m_reading = false;
    // Dropping the cached days makes the next show read them again.
    m_range.reset();
    ADOTable1.Close();
}

void TStatForm::BitBtn1Click() {
    LoadData();
}

void TStatForm::Button1Click() {
    close();
}

void TStatForm::setAllChecked(bool checked) {
    StatusBar1->showMessage(QCoreApplication::translate("TStatForm", "Wait..."));
    // repaint paints the message at once, before the work below.
    StatusBar1->repaint();
    // setChecked raises no click, but the boxes are detached all the same so that nothing
    // attached to them can run twelve times.
    detachCheckBoxes();
    for (QCheckBox* box : checkBoxes())
        box->setChecked(checked);
    StatusBar1->clearMessage();
    attachCheckBoxes();
    // One load after all twelve changes.
    LoadData();
}

void TStatForm::Selectall1Click() {
    setAllChecked(true);
}

void TStatForm::DeselectAll1Click() {
    setAllChecked(false);
}

StatisticsRequest TStatForm::currentRequest() const {
    StatisticsRequest request;
    request.From = FDatum->date();
    request.To = TDatum->date();
    // The period is read in either mode.
    request.Mode = rbType->isChecked() ? StatisticsMode::Type : StatisticsMode::Temp;
    if (rbWeek->isChecked())
        request.Period = StatisticsPeriod::Week;
    else if (rbMonth->isChecked())
        request.Period = StatisticsPeriod::Month;
    else
        request.Period = StatisticsPeriod::Day;
    const auto boxes = checkBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Box i stands for code i + 1.
        if (boxes[i]->isChecked())
            request.CheckedTypes.insert(static_cast<int>(i) + 1);
    }
    return request;
}

void TStatForm::LoadData() {
    const bool temperature = rbTemp->isChecked();
    // The visibility switch comes before the m_reading check, so the chosen chart shows even when
    // the load refuses.
    Chart1->setVisible(temperature);
    Chart2->setVisible(!temperature);
    (temperature ? static_cast<StatisticsChartView*>(Chart1) : Chart2)->raise();
    GroupBox2->setVisible(temperature);
    GroupBox4->setVisible(!temperature);

    if (!m_reading)
        throw CumuletError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    const StatisticsRequest request = currentRequest();
    const BusyCursor busy;
    // The first record of each day of the range, in date order: what a lookup of each day
    // finds, read in one pass instead of one lookup per day. Another period, mode or choice of
    // types over the same range charts the days already read, unless another program has
    // changed the file since.
    const qint64 version = ADOConnection1.dataVersion();
    if (!m_range || m_range->from != request.From || m_range->to != request.To ||
        m_range->version != version) {
        // Reset first, so a read that throws leaves no cached range of another span behind.
        m_range.reset();
        DayReader reader(ADOTable1, {request.From, request.To, true, false});
        m_range = ReadRange{request.From, request.To, version, ReadStatisticsDays(reader)};
    }
    QList<ChartPoint> temperaturePoints;
    // Temperature points arrive through the callback and are gathered here, then stored in the
    // result.
    StatisticsResult result =
        BuildStatistics(request, m_range->days, [&temperaturePoints](const ChartPoint& point) {
            temperaturePoints.append(point);
        });
    result.TemperaturePoints = std::move(temperaturePoints);

    Series1->clear();
    LineSeries1->clear();
    if (result.StatusText.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(result.StatusText);
    // m_shown and m_typePoints feed the charts' exports and headings; a load that throws earlier
    // leaves them as they were.
    m_shown = request;
    m_typePoints = result.TypePoints;
    Chart1->showPoints(result.TemperaturePoints);
    Chart2->showPoints(result.TypePoints);
    emit dataLoaded();
}

} // namespace cumulet
