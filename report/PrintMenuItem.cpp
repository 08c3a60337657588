#include "report/PrintMenuItem.h"

#include "core/JournalStore.h"
#include "report/PrintF.h"
#include "report/PrintSelectF.h"
#include "ui/DatePicker.h"
#include "ui/MainWindowServices.h"

#include <memory>

namespace cumulet {

TPrintForm* runPrintMenuItem(MainWindowServices& main) {
    QWidget* owner = main.mainWidget();
    const std::unique_ptr<TPrintSelectForm> select(new TPrintSelectForm(owner));
    if (select->exec() != QDialog::Accepted)
        return nullptr;

    std::unique_ptr<TPrintForm> form(new TPrintForm(main.store().location(), owner));
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setRange(select->firstDay(), select->lastDay());
    // The three unit labels of the main window always agree; the day's is the one read.
    form->setUnitLabels(main.unitText());
    form->Preview();
    return form.release();
}

} // namespace cumulet
