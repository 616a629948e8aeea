// Loaded into the start centre by the end-to-end tests with LD_PRELOAD; never part of the
// program. It reads what a user reads but the X server does not carry, and it is the one way the
// tests reach the categories this edition hides:
//   KV_PROBE_LOG=FILE          every message box shown adds a line "messagebox", caption, text,
//                              tab-separated
//   KV_PROBE_UNHIDE=A,B        the elements named A and B are shown with the main window
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QWidget>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QFile log(QString::fromLocal8Bit(qgetenv("KV_PROBE_LOG")));
            if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
                log.write("messagebox\t" + box->windowTitle().toUtf8() + '\t' +
                          box->text().toUtf8() + '\n');
            }
        } else if (!m_unhidden && watched->objectName() == QLatin1String("MainForm")) {
            m_unhidden = true;
            const QString names = QString::fromLocal8Bit(qgetenv("KV_PROBE_UNHIDE"));
            for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (auto* element = watched->findChild<QWidget*>(name))
                    element->show();
            }
        }
        return false;
    }

private:
    bool m_unhidden = false;
};

void install()
{
    // The components the start centre starts run as they would without the tests.
    ::unsetenv("LD_PRELOAD");
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
