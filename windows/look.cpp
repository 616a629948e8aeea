#include "windows/look.h"

#include <algorithm>

#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace windows {

QFont windowFont()
{
    // The family is settled once, from the ones the system has: a family it lacks sends the
    // font database through a fontconfig fallback sort each time a weight of it is first asked.
    // The installed names are compared as they stand; resolving aliases costs a fontconfig
    // substitution per name.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : {QStringLiteral("MS Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
            // A family that several foundries make is listed once per foundry, as "name [foundry]".
            const QString perFoundry = name + QStringLiteral(" [");
            if (std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
                    return listed.compare(name, Qt::CaseInsensitive) == 0 ||
                           listed.startsWith(perFoundry, Qt::CaseInsensitive);
                })) {
                return name;
            }
        }
        return QString();
    }();
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void fillWithButtonFace(QWidget* widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, BtnFace);
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace windows
