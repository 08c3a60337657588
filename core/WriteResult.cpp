/*
 * Builds the failed-export message, adding the stored reason when there is one.
 */
#include "core/WriteResult.h"
#include <QCoreApplication>

namespace cumulet {

QString WriteResult::cannotCreate(const QString& fileName) const {
    QString text =
        QCoreApplication::translate("WriteResult", "Error! Can not create file ") + fileName;
    if (!m_reason.isEmpty()) {
        text += QStringLiteral(": ") + m_reason;
        // A reason already ending in a period gets no second one.
        if (!text.endsWith(u'.'))
            text += u'.';
    }
    return text;
}

} // namespace cumulet
