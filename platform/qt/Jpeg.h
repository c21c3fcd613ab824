// JPEG pictures decoded with libjpeg. A bad picture gives a null image and a reason, never an
// ended or hung process.
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace plat::qt {

// Largest picture accepted, by side and by area; larger headers are refused before decoding.
inline constexpr int kMaxJpegSide = 16384;
inline constexpr qint64 kMaxJpegPixels = 64LL * 1024 * 1024;

// Grayscale input gives a Format_Grayscale8 image, colour input Format_RGB888. Any error or
// warning of the decoder (a corrupt or cut picture) gives a null image; reason, when given,
// then says why.
QImage DecodeJpeg(QByteArrayView bytes, QString* reason = nullptr);

// The program's own about picture, carried inside the library.
QByteArrayView AboutPictureJpeg();

}  // namespace plat::qt
