#pragma once

#include "ui/ImportBackupPrompt.h"

#include <QDate>
#include <QString>
#include <memory>

class QWidget;

namespace cumulet {

class JournalStore;

// The narrow part of the main window that a panel laid over it may use.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;

    virtual JournalStore& store() = 0;
    // The main window, as parent of panels and boxes.
    virtual QWidget* mainWidget() = 0;
    // The first panel of the status bar.
    virtual void setStatusText(const QString& text) = 0;
    // The day in the date picker, and setting it without running the day selection.
    virtual QDate selectedDay() const = 0;
    virtual void setSelectedDay(QDate day) = 0;
    // The day selection for the picker's day (DatePChange).
    virtual void selectDay() = 0;
    // A day another window points at, in the day view (leaving the list for it).
    virtual void showDay(QDate day) {
        setSelectedDay(day);
        selectDay();
    }
    // The day steps (PreviousDay1Click, NextDay1Click).
    virtual void previousDay() = 0;
    virtual void nextDay() = 0;
    // The date of the journal's current record, or today.
    virtual QDate currentRecordDate() const = 0;
    // The show sequence (FormShow): reopen, read the unit, select today.
    virtual void showSequence() = 0;
    // The unit labels beside the temperatures ("°C" or "°F").
    virtual QString unitText() const = 0;
    // Whether the List view is shown, with its read-only grid of the listed days.
    virtual bool listShown() const { return false; }
    // The status bar's first panel shows the guidance of the view that is shown.
    virtual void showViewGuidance() {}
    // When another program has changed the journal, reads it again and shows it as it now
    // is, unless the user is changing the day shown. Returns whether it was read again.
    virtual bool takeOutsideChanges() { return false; }
    // The backup around an import of `importedFile` that the user started.
    virtual std::unique_ptr<ImportBackupPrompt> importBackup(const QString& importedFile) = 0;
};

} // namespace cumulet
