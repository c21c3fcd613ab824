#include "platform/qt/Jpeg.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace plat::qt {

extern const unsigned char kAboutPictureData[];
extern const std::size_t kAboutPictureData_size;

QByteArrayView AboutPictureJpeg() {
  return QByteArrayView(reinterpret_cast<const char*>(kAboutPictureData),
                        static_cast<qsizetype>(kAboutPictureData_size));
}

namespace {

// libjpeg's own error handler prints and calls exit(); ours jumps back to the decoder with the
// message. Everything that must survive the jump lives here, outside the jumping frame.
struct Decoder {
  jpeg_decompress_struct info{};
  jpeg_error_mgr err{};
  std::jmp_buf back{};
  char message[JMSG_LENGTH_MAX]{};
  QImage image;
};

Decoder& Of(j_common_ptr cinfo) { return *static_cast<Decoder*>(cinfo->client_data); }

[[noreturn]] void Fail(j_common_ptr cinfo) {
  Decoder& d = Of(cinfo);
  (*cinfo->err->format_message)(cinfo, d.message);
  std::longjmp(d.back, 1);
}

// A warning means corrupt data (premature end, bad marker): the picture is refused as well.
void Message(j_common_ptr cinfo, int level) {
  if (level < 0) Fail(cinfo);
}

void Silent(j_common_ptr) {}

// Runs libjpeg; no object with a destructor lives in this frame, so the jump skips none.
bool Run(Decoder& d, const unsigned char* data, unsigned long size) {
  d.info.err = jpeg_std_error(&d.err);
  d.err.error_exit = Fail;
  d.err.emit_message = Message;
  d.err.output_message = Silent;
  d.info.client_data = &d;
  if (setjmp(d.back) != 0) {
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  jpeg_create_decompress(&d.info);
  jpeg_mem_src(&d.info, data, size);
  jpeg_read_header(&d.info, TRUE);
  if (d.info.image_width > static_cast<JDIMENSION>(kMaxJpegSide) ||
      d.info.image_height > static_cast<JDIMENSION>(kMaxJpegSide) ||
      static_cast<qint64>(d.info.image_width) * d.info.image_height > kMaxJpegPixels) {
    std::snprintf(d.message, sizeof d.message, "the picture is too large (%u x %u pixels)",
                  d.info.image_width, d.info.image_height);
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  const bool gray = d.info.jpeg_color_space == JCS_GRAYSCALE;
  d.info.out_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&d.info);
  d.image = QImage(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                   gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
  if (d.image.isNull()) {
    std::snprintf(d.message, sizeof d.message, "not enough memory for the picture");
    jpeg_destroy_decompress(&d.info);
    return false;
  }
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = d.image.scanLine(static_cast<int>(d.info.output_scanline));
    if (jpeg_read_scanlines(&d.info, &row, 1) != 1) {
      std::snprintf(d.message, sizeof d.message, "the picture's data end too early");
      jpeg_destroy_decompress(&d.info);
      return false;
    }
  }
  jpeg_finish_decompress(&d.info);
  jpeg_destroy_decompress(&d.info);
  return true;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView bytes, QString* reason) {
  Decoder d;
  const bool ok = Run(d, reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned long>(bytes.size()));
  if (!ok) {
    if (reason) *reason = QString::fromLatin1(d.message);
    return QImage();
  }
  if (reason) reason->clear();
  return d.image;
}

}  // namespace plat::qt
