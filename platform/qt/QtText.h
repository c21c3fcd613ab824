// Engine texts (8-bit, Windows-1250) at the window boundary.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace plat::qt {

// Every one of the 256 bytes round-trips through these two.
QString ToQString(std::string_view ansi);
// Characters outside the code page become '?'; for texts shown back, never for names.
std::string FromQString(const QString& text);
// Strict form for file names and stored texts: false (ansi untouched) when a character has no
// byte in the code page.
bool TryFromQString(const QString& text, std::string& ansi);

}  // namespace plat::qt
