#include "report/PrintF.h"

#include <QCloseEvent>

namespace cumulet {

TPrintForm::TPrintForm(QWidget* owner)
    : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("PrintForm"));
    QuickRep1.AfterPreview = [this] { QuickRep1AfterPreview(); };
    FormCreate();
}

TPrintForm::~TPrintForm() = default;

void TPrintForm::Preview() {
    QuickRep1.Preview(parentWidget(), [this] { return run(); });
}

void TPrintForm::QuickRep1AfterPreview() {
    close();
}

void TPrintForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

} // namespace cumulet
