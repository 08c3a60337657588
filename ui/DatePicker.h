#pragma once

#include <QDateEdit>

namespace cumulet {

// A date picker: the day in the short date format of the regional settings, with a drop-down
// calendar. dateChanged is meant for the user's changes: the program sets the day through
// setDateQuietly, which raises no signal. Tab leaves the picker instead of walking through
// its day, month and year.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    void setDateQuietly(QDate day);

protected:
    bool focusNextPrevChild(bool next) override;
};

} // namespace cumulet
