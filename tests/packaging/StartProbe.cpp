// A plug-in that the installed-program test loads into the unpacked Cumulet (through
// QT_QPA_GENERIC_PLUGINS), so that the program itself carries no test hook. Once the main
// window shows, it writes what a person would see into the file named by
// CUMULET_PROBE_REPORT, presses F1, and closes the window; a message box is written down
// and closed.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTextStream>
#include <QTimer>

namespace {

class Probe : public QObject {
public:
    Probe() {
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, &Probe::poll);
        m_timer.start();
    }

private:
    void write(const QString& key, const QString& value) {
        QFile file(qEnvironmentVariable("CUMULET_PROBE_REPORT"));
        if (file.open(QIODevice::Append | QIODevice::Text))
            QTextStream(&file) << key << ": " << value << '\n';
    }

    void poll() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                write(QStringLiteral("message"), box->text());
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
            write(QStringLiteral("window"), window->windowTitle());
            write(QStringLiteral("working folder"), QDir::currentPath());
            m_pressedF1 = true;
            QTest::keyClick(window, Qt::Key_F1);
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
    QObject* create(const QString& /*name*/, const QString& /*spec*/) override { return new Probe; }
};

#include "StartProbe.moc"
