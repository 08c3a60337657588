#pragma once

#include <QDateEdit>

namespace cumulet {

// A date picker: the day in the short date format of the regional settings, with a drop-down
// calendar. dateChanged is meant for the user's changes: the program sets the day through
// setDateQuietly, which raises no signal. Tab leaves the picker instead of walking through
// its day, month and year. The font shrinks, if need be, so that every date fits.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    void setDateQuietly(QDate day);

protected:
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The fixed-size pickers of the windows are narrow: a font wider than the one they were
    // laid out for is made smaller until every date fits.
    void fitFont();
};

} // namespace cumulet
