#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace cumulet::test {

// A window's control, menu or menu item by its object name: the windows keep their parts to
// themselves, and a test reaches them as a screen reader or an automation tool does. A name
// that is not there stops the run, naming what was looked for.
template <typename T> T* named(const QObject& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(window.objectName()),
               T::staticMetaObject.className(), name);
    return found;
}

} // namespace cumulet::test
