#pragma once

#include <string_view>

#include <QString>

namespace windows {

// A single-byte text of the core as the widgets show it: UTF-8 when it is valid UTF-8, else
// Windows-1252 as the suite's own files were written.
QString fromAnsi(std::string_view bytes);

// An element name of the catalogue, which is plain ASCII.
QString elementName(std::string_view name);

} // namespace windows
