#pragma once

#include <QString>
#include <QWidget>

namespace windows {

// A picture element: artwork of resources/ drawn into the element's box, transparent over its
// parent, rendered afresh for the screen it is on so it stays crisp at any scale.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& name, QString artwork, QWidget* parent);

    [[nodiscard]] const QString& artwork() const { return m_artwork; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_artwork;
};

} // namespace windows
