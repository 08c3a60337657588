// A plug-in that the installed-program test loads into the unpacked Cumulet (through
// QT_QPA_GENERIC_PLUGINS), so that the program itself carries no test hook. Once the main
// window shows, it writes what a person would see into the file named by
// CUMULET_PROBE_REPORT, presses F1, and closes the window; a message box is written down
// and closed. The offscreen platform has no desktop opener and says so with the document it
// was asked to open, which the probe writes down as what F1 opened.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

void writeReport(const QString& key, const QString& value) {
    QFile file(qEnvironmentVariable("CUMULET_PROBE_REPORT"));
    if (file.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&file) << key << ": " << value << '\n';
}

// The journal file the program has open, as the system names it; empty when none is.
QString openJournal() {
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo& descriptor :
         descriptors.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = descriptor.symLinkTarget();
        if (target.endsWith(QStringLiteral("/cu.mdb")))
            return target;
    }
    return QString();
}

QtMessageHandler previousHandler = nullptr;

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static const QRegularExpression opening(QStringLiteral("openDocument\\(\\) for '(.*)'"));
    const QRegularExpressionMatch match = opening.match(text);
    if (match.hasMatch())
        writeReport(QStringLiteral("opened"), match.captured(1));
    if (previousHandler)
        previousHandler(type, context, text);
}

class Probe : public QObject {
public:
    Probe() {
        previousHandler = qInstallMessageHandler(watchMessages);
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, &Probe::poll);
        m_timer.start();
    }

private:
    void poll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                writeReport(QStringLiteral("message"), box->text());
                box->done(QMessageBox::Ok);
                return;
            }
            auto* window = qobject_cast<QMainWindow*>(widget);
            if (!window || m_pressedF1)
                continue;
            if (!window->isActiveWindow()) {
                QApplication::setActiveWindow(window);
                continue;
            }
            writeReport(QStringLiteral("window"), window->windowTitle());
            writeReport(QStringLiteral("working folder"), QDir::currentPath());
            writeReport(QStringLiteral("journal"), openJournal());
            m_pressedF1 = true;
            // From a timer of its own: a message box that F1 opens runs a nested event loop,
            // in which this timer, busy here, would never fire to close it.
            QTimer::singleShot(0, window, [window] { QTest::keyClick(window, Qt::Key_F1); });
            // The opener may have shown a message box meanwhile; it is taken first.
            QTimer::singleShot(1500, window, [window] { window->close(); });
        }
    }

    QTimer m_timer;
    bool m_pressedF1 = false;
};

} // namespace

class StartProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartProbe.json")
public:
    QObject* create(const QString& /*name*/, const QString& /*spec*/) override {
        // The application deletes its generic plug-ins' objects when it ends.
        return new Probe;
    }
};

#include "StartProbe.moc"
