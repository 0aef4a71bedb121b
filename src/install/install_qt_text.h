#pragma once
// Texts of the installer as QString.

#include <QString>
#include <string>
#include <string_view>

inline QString QText(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
