/*
 * Turns core byte strings into QString by trying UTF-8 first, then Windows-1252 when decoding
 * reports an error, and Latin-1 when that codec is missing.
 */
#include "windows/text.h"

#include <QStringDecoder>

namespace windows {

QString fromAnsi(std::string_view bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(view);
    if (!utf8.hasError()) {
        return text;
    }
    QStringDecoder cp1252("windows-1252");
    // Invalid when this Qt build lacks the codec.
    if (cp1252.isValid()) {
        return cp1252(view);
    }
    return QString::fromLatin1(view);
}

QString elementName(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace windows
