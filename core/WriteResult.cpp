#include "core/WriteResult.h"

namespace cumulet {

QString WriteResult::cannotCreate(const QString& fileName) const {
    QString text = QStringLiteral("Error! Can not create file ") + fileName;
    if (!m_reason.isEmpty()) {
        text += QStringLiteral(": ") + m_reason;
        if (!text.endsWith(u'.'))
            text += u'.';
    }
    return text;
}

} // namespace cumulet
