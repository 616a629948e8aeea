// Loaded into the start centre by the end-to-end tests with LD_PRELOAD; never part of the
// program. It reads what a user reads but the X server does not carry, and it is the one way the
// tests reach the categories this edition hides:
//   KV_PROBE_LOG=FILE          every message box shown adds a line "messagebox", caption, text,
//                              tab-separated
//   KV_PROBE_UNHIDE=A,B        the elements named A and B are shown with the main window
//   KV_PROBE_DOUBLE_CLICK_MS=N the double-click time from the main window's first showing on,
//                              and a line "doubleclick", element name for each double-click
//                              event an element of the main window receives
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QStyleHints>
#include <QWidget>

namespace {

class Probe : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick && m_doubleClickTime > 0) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->window()->objectName() == QLatin1String("MainForm"))
                write("doubleclick\t" + widget->objectName().toUtf8() + '\n');
            return false;
        }
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            write("messagebox\t" + box->windowTitle().toUtf8() + '\t' + box->text().toUtf8() +
                  '\n');
        } else if (!m_unhidden && watched->objectName() == QLatin1String("MainForm")) {
            m_unhidden = true;
            const QString names = QString::fromLocal8Bit(qgetenv("KV_PROBE_UNHIDE"));
            for (const QString& name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (auto* element = watched->findChild<QWidget*>(name))
                    element->show();
            }
            if (m_doubleClickTime > 0)
                QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickTime);
        }
        return false;
    }

private:
    static void write(const QByteArray& line)
    {
        QFile log(QString::fromLocal8Bit(qgetenv("KV_PROBE_LOG")));
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write(line);
    }

    bool m_unhidden = false;
    int m_doubleClickTime = qEnvironmentVariableIntValue("KV_PROBE_DOUBLE_CLICK_MS");
};

void install()
{
    // The components the start centre starts run as they would without the tests.
    ::unsetenv("LD_PRELOAD");
    qApp->installEventFilter(new Probe(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
