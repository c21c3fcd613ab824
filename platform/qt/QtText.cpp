#include "platform/qt/QtText.h"

#include "platform/AnsiString.h"

namespace plat::qt {

QString ToQString(std::string_view ansi) { return QString::fromStdU16String(plat::ToUtf16(ansi)); }

std::string FromQString(const QString& text) { return plat::FromUtf16(text.toStdU16String()); }

bool TryFromQString(const QString& text, std::string& ansi) {
  // The code page holds nothing outside the BMP; a lone surrogate would reach UTF-8 as '?'.
  for (QChar c : text)
    if (c.isSurrogate()) return false;
  const QByteArray utf8 = text.toUtf8();
  std::string out;
  if (!plat::TryFromUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), out))
    return false;
  ansi = std::move(out);
  return true;
}

}  // namespace plat::qt
