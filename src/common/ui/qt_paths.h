#pragma once
// Paths between the engine (bytes, as the file system holds them) and Qt (Unicode strings).
//
// A name the file system holds is any sequence of bytes; Qt holds text. A name that is valid UTF-8 goes
// through QFile::decodeName / QFile::encodeName, the file system's own encoding. A byte that is not part of
// valid UTF-8 (a name written by a system using another code page, "log\xE8.edi") is carried in the string as
// the lone surrogate U+DC00 + byte, and turned back into that same byte on the way back: every name survives
// the trip unchanged, so any log the folder holds can be opened once Qt hands its name back.

#include <QString>

#include <string>
#include <string_view>

namespace volpe {

QString path_to_qt(std::string_view bytes);
std::string path_from_qt(const QString& path);

} // namespace volpe
