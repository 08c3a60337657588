/*
 * Keeps each message with a UTF-8 copy that what() returns.
 */
#include "core/Errors.h"

namespace cumulet {

CumuletError::CumuletError(QString message)
    : m_message(std::move(message))
    , m_utf8(m_message.toUtf8()) {}

} // namespace cumulet
