#include "StatF.h"

#include "Clock.h"
#include "DayLookup.h"
#include "EnterAsTab.h"
#include "Guard.h"
#include "RegionalSettings.h"
#include "Schema.h"
#include "WeatherTypes.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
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
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace cumulet {

namespace {

// The window's client area; with a frame it is 615 by 446 pixels.
constexpr int FormWidth = 607;
constexpr int FormHeight = 412;

QColor colourOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// 1, 2 or 5 times a power of ten, at least `rough`.
double niceStep(double rough) {
    if (!(rough > 0))
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= rough * (1 - 1e-9))
            return factor * magnitude;
    }
    return 10 * magnitude;
}

// A range with round ends and round ticks that holds every value, with as many ticks as fit
// the axis' length in pixels.
void fitValueAxis(QValueAxis* axis, double low, double high, bool wholeNumbers, double length) {
    if (low > high) {
        low = 0;
        high = wholeNumbers ? 1 : 10;
    }
    if (low == high) {
        low -= wholeNumbers ? 0 : 1;
        high += 1;
    }
    const double ticks = std::clamp(std::floor(length / 32), 2.0, 10.0);
    double step = niceStep((high - low) / ticks);
    if (wholeNumbers)
        step = std::max(step, 1.0);
    const double first = std::floor(low / step) * step;
    const double last = std::ceil(high / step) * step;
    axis->setRange(first, last);
    axis->setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
    const int decimals = step < 1 ? static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) : 0;
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

// Qt Charts draws the title without a box, so a box is laid under the title's text item.
// The item is only known by its text once the chart has a size to lay the title out in.
class TitleBox : public QObject {
public:
    TitleBox(QChart* chart, const QColor& colour)
        : QObject(chart)
        , m_chart(chart)
        , m_box(new QGraphicsRectItem(chart)) {
        m_box->setPen(Qt::NoPen);
        m_box->setBrush(colour);
        m_box->setData(0, QStringLiteral("TitleBox"));
        m_box->hide();
        connect(chart, &QChart::plotAreaChanged, this, &TitleBox::place);
    }

private:
    void place() {
        if (!m_title) {
            for (QGraphicsItem* item : m_chart->childItems()) {
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (text && text->toPlainText() == m_chart->title()) {
                    m_title = text;
                    break;
                }
            }
            if (!m_title)
                return;
            m_box->setZValue(m_title->zValue());
            m_box->stackBefore(m_title);
            connect(m_title, &QGraphicsObject::xChanged, this, &TitleBox::place);
            connect(m_title, &QGraphicsObject::yChanged, this, &TitleBox::place);
        }
        m_box->setRect(m_title->mapRectToParent(m_title->boundingRect()).adjusted(-6, 0, 6, 0));
        m_box->setVisible(m_title->isVisible() && !m_title->toPlainText().isEmpty());
    }

    QChart* m_chart;
    QGraphicsRectItem* m_box;
    QGraphicsTextItem* m_title = nullptr;
};

// TeeChart-like chart look shared by both charts: a title on a box in the caption-text
// colour, a white-to-blue background, a transparent back wall, flat, no legend.
void styleChart(QChartView* view, QValueAxis* valueAxis, const QString& valueTitle,
                const QFont& font) {
    QChart* chart = view->chart();
    chart->setTitle(QStringLiteral("Weather Statistics"));
    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSize(font.pointSize() + 1);
    chart->setTitleFont(titleFont);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0x4B, 0x74, 0xB4));
    chart->setBackgroundBrush(gradient);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);

    valueAxis->setTitleText(valueTitle);
    valueAxis->setTitleFont(titleFont);
    valueAxis->setLabelsFont(font);
    chart->addAxis(valueAxis, Qt::AlignLeft);

    new TitleBox(chart, view->palette().color(QPalette::Active, QPalette::HighlightedText));
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

QGroupBox* group(QWidget* parent, const char* name, QRect geometry) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    return box;
}

} // namespace

TStatForm::TStatForm(QWidget* parent)
    : QDialog(parent)
    , ADOConnection1(Schema::journalFileName())
    , ADOTable1(ADOConnection1, Schema::journalTable()) {
    setObjectName(QStringLiteral("StatForm"));
    setWindowTitle(QStringLiteral("Statistics"));
    QFont formFont = font();
    formFont.setPointSize(8);
    setFont(formFont);

    buildTopPanel();
    buildCharts();
    buildBottomPanel();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedHeight(19);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel2);
    layout->addWidget(GroupBox1, 1);
    layout->addWidget(StatusBar1);
    layout->addWidget(Panel1);

    setTabOrder();
    new EnterAsTab(this);

    resize(FormWidth, FormHeight);
    // Narrower than this, the controls kept at the right edge would cover the others.
    const int topWidth = TDatum->geometry().right() + 8 + (FormWidth - BitBtn1->x());
    const int bottomWidth = GroupBox3->geometry().right() + 8 + (FormWidth - GroupBox4->x());
    setMinimumSize(std::max(topWidth, bottomWidth), 360);
    // Centred on the screen rather than on the main window.
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

TStatForm::~TStatForm() {
    ADOTable1.Close();
}

void TStatForm::buildTopPanel() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(33);

    Label1 = new QLabel(QStringLiteral("Select range:"), Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 13);
    Label1->adjustSize();

    const QString dateFormat = RegionalSettings::current().shortDateFormat();
    auto datePicker = [&](const char* name, int x) {
        auto* picker = new QDateEdit(Panel2);
        picker->setObjectName(QString::fromLatin1(name));
        picker->setGeometry(x, 9, 86, 21);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(dateFormat);
        return picker;
    };
    FDatum = datePicker("FDatum", std::max(86, Label1->geometry().right() + 4));
    // Wide enough for the whole date in this font, which may be wider than the classic one.
    const int pickerWidth = std::max(86, FDatum->sizeHint().width());
    FDatum->resize(pickerWidth, 21);
    FDatum->setAccessibleName(QStringLiteral("First day of the range"));

    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(FDatum->geometry().right() + 6, 19, 10, 2);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    TDatum = datePicker("TDatum", Bevel1->geometry().right() + 7);
    TDatum->resize(pickerWidth, 21);
    TDatum->setAccessibleName(QStringLiteral("Last day of the range"));
    // Leaving TDatum rebuilds; FDatum has no event of its own.
    TDatum->installEventFilter(this);

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload),
                              QStringLiteral("Refresh"), Panel2);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(447, 6, 75, 25);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { BitBtn1Click(); }); });

    Button1 = new QPushButton(QStringLiteral("Close"), Panel2);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(526, 6, 75, 25);
    connect(Button1, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { Button1Click(); }); });

    keepAtRightEdge(Panel2);
}

void TStatForm::buildCharts() {
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* grid = new QGridLayout(GroupBox1);
    grid->setContentsMargins(2, 2, 2, 2);

    Chart1 = new QChartView(GroupBox1);
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setAccessibleName(QStringLiteral("Temperature chart"));
    Chart1->setAccessibleDescription(
        QStringLiteral("Line chart of the day temperature over the range"));
    Series1 = new QLineSeries;
    Series1->setObjectName(QStringLiteral("Series1"));
    QPen line(colourOf(StatisticsColours::Green), 2);
    line.setCapStyle(Qt::RoundCap);
    line.setJoinStyle(Qt::RoundJoin);
    Series1->setPen(line);
    Series1->setPointsVisible(false);
    Series1->setPointLabelsVisible(false);
    Chart1->chart()->addSeries(Series1);
    m_temperatureAxisY = new QValueAxis;
    styleChart(Chart1, m_temperatureAxisY, QStringLiteral("Temperature"), font());
    m_temperatureAxisX = new QCategoryAxis;
    m_temperatureAxisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_temperatureAxisX->setLabelsFont(font());
    Chart1->chart()->addAxis(m_temperatureAxisX, Qt::AlignBottom);
    Series1->attachAxis(m_temperatureAxisX);
    Series1->attachAxis(m_temperatureAxisY);
    // The segment colours follow the plot area; nothing here changes the layout again.
    connect(Chart1->chart(), &QChart::plotAreaChanged, this, [this] { colourLineSegments(); });
    // Ticks and labels follow the view's size, never the plot area they themselves shape,
    // so that a layout cannot feed back on itself.
    Chart1->installEventFilter(this);

    Chart2 = new QChartView(GroupBox1);
    Chart2->setObjectName(QStringLiteral("Chart2"));
    Chart2->setAccessibleName(QStringLiteral("Weather type chart"));
    Chart2->setAccessibleDescription(
        QStringLiteral("Bar chart of the number of days of each weather type"));
    LineSeries1 = new QStackedBarSeries;
    LineSeries1->setObjectName(QStringLiteral("LineSeries1"));
    LineSeries1->setLabelsVisible(false);
    LineSeries1->setBarWidth(0.6);
    Chart2->chart()->addSeries(LineSeries1);
    m_typeAxisY = new QValueAxis;
    styleChart(Chart2, m_typeAxisY, QStringLiteral("Days"), font());
    m_typeAxisX = new QBarCategoryAxis;
    m_typeAxisX->setLabelsFont(font());
    Chart2->chart()->addAxis(m_typeAxisX, Qt::AlignBottom);
    LineSeries1->attachAxis(m_typeAxisX);
    LineSeries1->attachAxis(m_typeAxisY);
    Chart2->installEventFilter(this);
    Chart2->hide();

    grid->addWidget(Chart1, 0, 0);
    grid->addWidget(Chart2, 0, 0);

    fitTemperatureAxis();
    fitTypeAxis();
    m_temperatureAxisX->setRange(-0.5, 0.5);
}

void TStatForm::buildBottomPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(64);

    GroupBox3 = group(Panel1, "GroupBox3", QRect(5, 0, 230, 30));
    rbTemp = radio(GroupBox3, "rbTemp", QStringLiteral("Temperature"), QRect(10, 10, 96, 17));
    rbType = radio(GroupBox3, "rbType", QStringLiteral("Weather type"), QRect(113, 10, 113, 17));

    GroupBox2 = group(Panel1, "GroupBox2", QRect(378, 0, 226, 30));
    RbDay = radio(GroupBox2, "RbDay", QStringLiteral("Day"), QRect(9, 10, 65, 17));
    rbWeek = radio(GroupBox2, "rbWeek", QStringLiteral("Week"), QRect(75, 10, 65, 17));
    rbMonth = radio(GroupBox2, "rbMonth", QStringLiteral("Month"), QRect(145, 10, 65, 17));

    for (QRadioButton* button : {rbTemp, rbType, RbDay, rbWeek, rbMonth})
        connect(button, &QRadioButton::clicked, this,
                [this] { guarded(this, [this] { BitBtn1Click(); }); });

    GroupBox4 = group(Panel1, "GroupBox4", QRect(272, 0, 332, 62));
    QCheckBox** boxes[] = {&cb1, &cb2, &cb3, &cb4,  &cb5,  &cb6,
                           &cb7, &cb8, &cb9, &cb10, &cb11, &cb12};
    std::array<int, 4> columnWidths{81, 81, 81, 81};
    for (int code = WeatherTypes::First; code <= WeatherTypes::Last; ++code) {
        const WeatherTypeInfo* info = WeatherTypes::find(code);
        auto* box = new QCheckBox(info->caption, GroupBox4);
        box->setObjectName(info->checkBox);
        box->setChecked(true);
        int& columnWidth = columnWidths[static_cast<std::size_t>((code - 1) / 3)];
        columnWidth = std::max(columnWidth, box->sizeHint().width());
        *boxes[code - 1] = box;
    }
    // Filled down each column: three types per column, four columns 80 apart. A column
    // widens, and the group with it, when a caption needs more room in this font.
    int columnX = 8;
    for (int column = 0; column < 4; ++column) {
        const int width = columnWidths[static_cast<std::size_t>(column)];
        for (int row = 0; row < 3; ++row)
            (*boxes[column * 3 + row])->setGeometry(columnX, 10 + 16 * row, width, 17);
        columnX += width - 1;
    }
    const int groupWidth = columnX + 1 + 3;
    GroupBox4->setGeometry(FormWidth - 3 - groupWidth, 0, groupWidth, 62);
    attachCheckBoxes();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Selectall1 = PopupMenu1->addAction(QStringLiteral("Select All"));
    Selectall1->setObjectName(QStringLiteral("Selectall1"));
    DeselectAll1 = PopupMenu1->addAction(QStringLiteral("Deselect All"));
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

void TStatForm::keepAtRightEdge(QWidget* panel) {
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool anchored =
            child == BitBtn1 || child == Button1 || child == GroupBox2 || child == GroupBox4;
        if (anchored)
            m_rightAnchored.append({child, FormWidth - child->geometry().right() - 1});
    }
    panel->installEventFilter(this);
}

void TStatForm::setTabOrder() {
    QList<QWidget*> order = {FDatum, TDatum, BitBtn1, Button1, rbTemp,
                             rbType, RbDay,  rbWeek,  rbMonth};
    for (QCheckBox* box : checkBoxes())
        order << box;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

std::array<QCheckBox*, 12> TStatForm::checkBoxes() const {
    return {cb1, cb2, cb3, cb4, cb5, cb6, cb7, cb8, cb9, cb10, cb11, cb12};
}

void TStatForm::attachCheckBoxes() {
    const auto boxes = checkBoxes();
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
        for (const auto& [widget, margin] : m_rightAnchored) {
            if (widget->parentWidget() == watched)
                widget->move(width - margin - widget->width(), widget->y());
        }
    } else if (event->type() == QEvent::Resize && watched == Chart1) {
        fitTemperatureAxis();
        layOutTemperatureLabels();
    } else if (event->type() == QEvent::Resize && watched == Chart2) {
        fitTypeAxis();
        layOutTypeLabels();
    } else if (watched == TDatum && event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window is an exit: not the calendar
        // popping up, nor another window taking the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            isVisible() && ADOTable1.Active())
            guarded(this, [this] { BitBtn1Click(); });
    }
    return QDialog::eventFilter(watched, event);
}

void TStatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guarded(this, [this] { FormShow(); });
}

void TStatForm::done(int result) {
    guarded(this, [this] { FormClose(); });
    QDialog::done(result);
}

void TStatForm::FormShow() {
    setWindowTitle(QStringLiteral("Statistics"));
    ADOTable1.setActive(true);
    RbDay->setChecked(true);
    rbTemp->setChecked(true);
    {
        const QSignalBlocker blockTo(TDatum);
        const QSignalBlocker blockFrom(FDatum);
        TDatum->setDate(Clock::today());
        FDatum->setDate(TDatum->date().addDays(-7));
    }
    FDatum->setFocus(Qt::OtherFocusReason);
    LoadData();
}

void TStatForm::FormClose() {
    ADOTable1.setActive(false);
}

void TStatForm::BitBtn1Click() {
    LoadData();
}

void TStatForm::Button1Click() {
    close();
}

void TStatForm::setAllChecked(bool checked) {
    StatusBar1->showMessage(QStringLiteral("Wait..."));
    StatusBar1->repaint();
    // setChecked raises no click, but the boxes are detached all the same so that nothing
    // attached to them can run twelve times.
    detachCheckBoxes();
    for (QCheckBox* box : checkBoxes())
        box->setChecked(checked);
    StatusBar1->clearMessage();
    attachCheckBoxes();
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
    request.Mode = rbType->isChecked() ? StatisticsMode::Type : StatisticsMode::Temp;
    if (rbWeek->isChecked())
        request.Period = StatisticsPeriod::Week;
    else if (rbMonth->isChecked())
        request.Period = StatisticsPeriod::Month;
    else
        request.Period = StatisticsPeriod::Day;
    const auto boxes = checkBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]->isChecked())
            request.CheckedTypes.insert(static_cast<int>(i) + 1);
    }
    return request;
}

void TStatForm::LoadData() {
    const bool temperature = rbTemp->isChecked();
    Chart1->setVisible(temperature);
    Chart2->setVisible(!temperature);
    (temperature ? Chart1 : Chart2)->raise();
    GroupBox2->setVisible(temperature);
    GroupBox4->setVisible(!temperature);

    TableDayLookup lookup(ADOTable1);
    const StatisticsResult result = BuildStatistics(currentRequest(), lookup);

    Series1->clear();
    LineSeries1->clear();
    if (result.StatusText.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(result.StatusText);
    showTemperaturePoints(result.TemperaturePoints);
    showTypePoints(result.TypePoints);
    emit dataLoaded();
}

void TStatForm::showTemperaturePoints(const QList<ChartPoint>& points) {
    m_temperatureLabels.clear();
    m_temperatureColours.clear();
    QList<QPointF> values;
    values.reserve(points.size());
    QHash<int, QHash<QXYSeries::PointConfiguration, QVariant>> colours;
    double low = 0;
    double high = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        values.append(QPointF(static_cast<double>(i), point.Value));
        m_temperatureLabels.append(point.Label);
        m_temperatureColours.append(point.Colour);
        colours[static_cast<int>(i)][QXYSeries::PointConfiguration::Color] = colourOf(point.Colour);
        low = i == 0 ? point.Value : std::min(low, point.Value);
        high = i == 0 ? point.Value : std::max(high, point.Value);
    }
    Series1->replace(values);
    Series1->setPointsConfiguration(colours);
    m_temperatureRange = points.isEmpty() ? std::pair(1.0, 0.0) : std::pair(low, high);
    fitTemperatureAxis();
    m_temperatureAxisX->setRange(-0.5,
                                 std::max<double>(0.5, static_cast<double>(points.size()) - 0.5));
    m_labelStep = 0;
    layOutTemperatureLabels();
    colourLineSegments();
}

void TStatForm::showTypePoints(const QList<ChartPoint>& points) {
    m_typeAxisX->clear();
    QStringList categories;
    double high = 0;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const ChartPoint& point = points[i];
        // One set per bar, holding its own value and 0 elsewhere, so each bar takes its colour.
        auto* set = new QBarSet(point.Label);
        set->setColor(colourOf(point.Colour));
        set->setPen(Qt::NoPen);
        QList<qreal> values(points.size(), 0.0);
        values[i] = point.Value;
        set->append(values);
        LineSeries1->append(set);
        categories.append(point.Label);
        high = std::max(high, point.Value);
    }
    m_typeAxisX->append(categories);
    m_typeMaximum = std::max(high, 1.0);
    fitTypeAxis();
    layOutTypeLabels();
}

void TStatForm::fitTemperatureAxis() {
    fitValueAxis(m_temperatureAxisY, m_temperatureRange.first, m_temperatureRange.second, false,
                 plotHeight(Chart1));
}

void TStatForm::fitTypeAxis() {
    fitValueAxis(m_typeAxisY, 0, m_typeMaximum, true, plotHeight(Chart2));
}

// What the axes, titles and margins leave of a view for its plot area, roughly.
double TStatForm::plotHeight(QChartView* view) {
    return std::max(60, view->height() - 130);
}

double TStatForm::plotWidth(QChartView* view) {
    return std::max(60, view->width() - 100);
}

void TStatForm::layOutTypeLabels() {
    const QStringList categories = m_typeAxisX->categories();
    const double width = plotWidth(Chart2);
    const QFontMetricsF metrics(m_typeAxisX->labelsFont());
    double widest = 0;
    for (const QString& label : categories)
        widest = std::max(widest, metrics.horizontalAdvance(label));
    // Names that do not fit side by side stand upright rather than being cut short.
    const bool fits =
        categories.isEmpty() || widest + metrics.averageCharWidth() <= width / categories.size();
    m_typeAxisX->setLabelsAngle(fits ? 0 : -90);
}

void TStatForm::layOutTemperatureLabels() {
    const qsizetype count = m_temperatureLabels.size();
    const double width = plotWidth(Chart1);
    int step = 1;
    int angle = 0;
    if (count > 0) {
        const QFontMetricsF metrics(m_temperatureAxisX->labelsFont());
        double widest = 0;
        QSet<QString> measured;
        for (const QString& label : m_temperatureLabels) {
            if (!measured.contains(label)) {
                measured.insert(label);
                widest = std::max(widest, metrics.horizontalAdvance(label));
            }
        }
        const double spacing = width / static_cast<double>(count);
        const double needed = widest + metrics.averageCharWidth() * 2;
        if (needed <= spacing) {
            step = 1;
        } else if (metrics.height() * 1.5 <= spacing) {
            // A few labels that do not fit side by side stand upright, so that every point
            // keeps its label; many are thinned to every step-th point instead.
            angle = -90;
        } else {
            step = static_cast<int>(niceStep(std::ceil(needed / spacing)));
        }
    }
    if (step == m_labelStep && angle == m_labelAngle)
        return;
    m_labelStep = step;
    m_labelAngle = angle;

    for (const QString& label : m_temperatureAxisX->categoriesLabels())
        m_temperatureAxisX->remove(label);
    m_temperatureAxisX->setLabelsAngle(angle);
    m_temperatureAxisX->setStartValue(-0.5);
    // The axis wants distinct labels; a week number comes back every year, so a repeated
    // label is told apart by zero-width spaces that draw nothing.
    QHash<QString, int> seen;
    for (qsizetype i = 0; i < count; i += step) {
        const QString& label = m_temperatureLabels[i];
        const int repeats = seen[label]++;
        m_temperatureAxisX->append(label + QString(repeats, QChar(0x200B)), static_cast<double>(i));
    }
}

void TStatForm::colourLineSegments() {
    QPen pen = Series1->pen();
    const qsizetype count = m_temperatureColours.size();
    const double width = Chart1->chart()->plotArea().width();
    if (count < 2 || width <= 0) {
        pen.setColor(colourOf(count > 0 ? m_temperatureColours.first() : StatisticsColours::Green));
        Series1->setPen(pen);
        return;
    }
    // The series has one pen; a horizontal gradient with a hard step at each point where the
    // colour changes gives every segment the colour of its right-hand point. The line is drawn
    // in the plot area's coordinates, whose axis runs from -0.5 to count - 0.5.
    QLinearGradient gradient(0, 0, width, 0);
    auto colour = [&](qsizetype i) { return colourOf(m_temperatureColours[i]); };
    gradient.setColorAt(0, colour(1));
    for (qsizetype i = 1; i + 1 < count; ++i) {
        if (m_temperatureColours[i] == m_temperatureColours[i + 1])
            continue;
        const double at = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
        gradient.setColorAt(at, colour(i));
        gradient.setColorAt(at + 1e-7, colour(i + 1));
    }
    gradient.setColorAt(1, colour(count - 1));
    pen.setBrush(gradient);
    Series1->setPen(pen);
}

} // namespace cumulet
