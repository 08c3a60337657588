/*
 * Builds the Preferences panel hidden over the client area and moves the temperature unit between
 * the settings table of the store and the combo box, whose index is the stored value.
 * Preferences1Click reads the value and shows the panel; Button2Click writes the index back, hides
 * the panel and then runs the main window's show sequence; Button1Click only hides it. Both
 * buttons run their handlers inside guarded with the window.
 */
#include "app/PreferencesPanel.h"

#include "core/DataSource.h"
#include "core/JournalFields.h"
#include "core/JournalStore.h"
#include "core/Lookups.h"
#include "core/RegionalSettings.h"
#include "core/Table.h"
#include "ui/CaptionBar.h"
#include "ui/FitText.h"
#include "ui/FormScale.h"
#include "ui/Guard.h"
#include "ui/MainWindowServices.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <limits>

namespace cumulet {

PreferencesPanel::PreferencesPanel(MainWindowServices& main, QWidget* clientArea)
    : QFrame(clientArea)
    , m_main(main) {
    setObjectName(QStringLiteral("SetupPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setGeometry(8, 13, 465, 230);
    hide();

    Panel4 = new CaptionBar(QCoreApplication::translate("PreferencesPanel", " Preferences"), this);
    Panel4->setObjectName(QStringLiteral("Panel4"));

    Label1 =
        new QLabel(QCoreApplication::translate("PreferencesPanel", "Temperature format:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(24, 56);
    // The width is the gap from the label's left edge to the combo box's, 136 - 24 - 4 = 108
    // before scaling, so the fitted text ends short of the box.
    fitTextWidth(Label1, FormScale::px(136 - 24 - 4));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->addItems({QCoreApplication::translate("PreferencesPanel", "Centigrade (Celsius)"),
                         QCoreApplication::translate("PreferencesPanel", "Fahrenheit")});
    ComboBox1->setGeometry(136, 51, 177, 21);
    ComboBox1->setAccessibleName(
        QCoreApplication::translate("PreferencesPanel", "Temperature format"));
    Label1->setBuddy(ComboBox1);

    Button2 = new QPushButton(QCoreApplication::translate("PreferencesPanel", "OK"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(304, 200, 75, 25);
    connect(Button2, &QPushButton::clicked, this,
            [this] { guarded(window(), [this] { Button2Click(); }); });

    Button1 = new QPushButton(QCoreApplication::translate("PreferencesPanel", "Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(384, 200, 75, 25);
    connect(Button1, &QPushButton::clicked, this,
            [this] { guarded(window(), [this] { Button1Click(); }); });

    setTabOrder(ComboBox1, Button2);
    setTabOrder(Button2, Button1);
}

void PreferencesPanel::Preferences1Click() {
    // The focus is about to leave a box the panel will cover: what it holds is handed over
    // now, while the box can still be seen and corrected.
    QWidget* focused = window()->focusWidget();
    if (auto* bound = dynamic_cast<DataLink*>(focused))
        bound->updateData();
    // Only a control outside the panel is remembered, so opening the panel again while the focus
    // is inside it keeps the earlier control.
    if (!isAncestorOf(focused))
        m_returnFocus = focused;
    Table& settings = m_main.store().ADOTable2;
    // With no settings record, one with key "1" is inserted and posted, so the read below and the
    // locate in Button2Click both find it.
    if (!Lookups::locateSettings(settings)) {
        settings.Insert();
        settings.FieldByName(SettingsField::Nyckel).setEditText(QStringLiteral("1"));
        settings.Post();
    }
    const std::optional<qint64> unit = RegionalSettings::parseInteger(
        settings.FieldByName(SettingsField::Gradformat).EditText(),
        std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    // A text that does not parse selects the first unit; a number outside the list leaves none
    // selected. Example: "1" selects Fahrenheit, "5" gives index -1.
    if (!unit)
        ComboBox1->setCurrentIndex(0);
    else if (*unit >= 0 && *unit < ComboBox1->count())
        ComboBox1->setCurrentIndex(static_cast<int>(*unit));
    else
        ComboBox1->setCurrentIndex(-1);
    show();
    raise();
    ComboBox1->setFocus(Qt::OtherFocusReason);
}

void PreferencesPanel::Button2Click() {
    Table& settings = m_main.store().ADOTable2;
    // When the record cannot be found nothing is written, but the panel still hides and the show
    // sequence still runs.
    if (Lookups::locateSettings(settings)) {
        settings.Edit();
        settings.FieldByName(SettingsField::Gradformat)
            .setEditText(RegionalSettings::integerText(ComboBox1->currentIndex()));
        settings.Post();
    }
    hide();
    m_main.showSequence();
}

void PreferencesPanel::Button1Click() {
    // The QPointer reads null once its control is destroyed; a disabled control cannot take the
    // focus and is passed over.
    if (m_returnFocus && m_returnFocus->isEnabled())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
    hide();
}

} // namespace cumulet
