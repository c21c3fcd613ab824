/*
 * Builds the about box from a vertical layout that holds a sunken panel above a centred OK button;
 * inside the panel, the picture label sits at the top left beside a column of line labels that
 * ends in a stretch. SetPicture and SetLines each rebuild only their own part of the panel. The
 * caption and fixed size are set separately. showEvent recentres the box on its screen each time
 * it is shown.
 */
#include "platform/qt/AboutDialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/qt/Jpeg.h"

namespace plat::qt {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("AboutBox"));
  auto* outer = new QVBoxLayout(this);

  panel_ = new QFrame(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel_->setLineWidth(2);
  auto* inner = new QHBoxLayout(panel_);
  picture_ = new QLabel(panel_);
  picture_->setObjectName(QStringLiteral("ProgramIcon"));
  inner->addWidget(picture_, 0, Qt::AlignTop);
  linesLayout_ = new QVBoxLayout();
  // This stretch stays last because SetLines inserts every label before it, so the lines pack at
  // the top and spare height falls below them.
  linesLayout_->addStretch(1);
  inner->addLayout(linesLayout_, 1);
  outer->addWidget(panel_, 1);

  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("OKButton"));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  outer->addWidget(ok_, 0, Qt::AlignHCenter);

  SetPicture(AboutPictureJpeg());
}

void AboutDialog::SetClientSize(int width, int height) { setFixedSize(width, height); }

void AboutDialog::SetCaption(const QString& caption) { setWindowTitle(caption); }

void AboutDialog::SetPicture(QByteArrayView jpeg, QSize size) {
  QImage image = DecodeJpeg(jpeg, &pictureError_);
  // DecodeJpeg has already written the reason into pictureError_; the hidden label takes no room
  // in the panel.
  if (image.isNull()) {
    picture_->clear();
    picture_->hide();
    return;
  }
  // A 64 x 64 picture asked at 48 x 32 is scaled to exactly 48 x 32 with no aspect kept; QSize()
  // keeps 64 x 64.
  if (!size.isEmpty() && size != image.size())
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  picture_->setPixmap(QPixmap::fromImage(image));
  picture_->setFixedSize(image.size());
  picture_->show();
}

void AboutDialog::SetLines(const QStringList& lines) {
  for (QLabel* label : lines_) delete label;
  lines_.clear();
  for (const QString& line : lines) {
    auto* label = new QLabel(panel_);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(line);
    // count() - 1 is the stretch's index: with two labels already, count is 3 and the new label
    // goes to index 2.
    linesLayout_->insertWidget(linesLayout_->count() - 1, label);
    lines_.append(label);
  }
}

void AboutDialog::showEvent(QShowEvent* event) {
  // Centred on the screen, not on the window that opened it.
  if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  QDialog::showEvent(event);
}

}  // namespace plat::qt
