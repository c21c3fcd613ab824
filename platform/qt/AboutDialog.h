// The about box both programs configure: a fixed-size dialog without title-bar buttons, a
// bevelled panel with a picture at the left and plain-text lines at the right, and below it the
// default button "OK", which accepts.
#pragma once

#include <QByteArrayView>
#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace plat::qt {

class AboutDialog : public QDialog {
 public:
  // Starts with the program's own picture at its own size, no caption and no lines.
  explicit AboutDialog(QWidget* parent = nullptr);

  // Client area in pixels; the user cannot resize the box.
  void SetClientSize(int width, int height);
  void SetCaption(const QString& caption);
  // Decodes the JPEG and shows it at size (an empty size keeps the picture's own). A picture
  // that fails to decode is left out and the box shows without it; PictureError says why.
  void SetPicture(QByteArrayView jpeg, QSize size = QSize());
  // One plain-text label per line, top to bottom.
  void SetLines(const QStringList& lines);

  QFrame* Panel() const { return panel_; }
  QLabel* Picture() const { return picture_; }  // hidden when there is no picture
  const QList<QLabel*>& Lines() const { return lines_; }
  QPushButton* OKButton() const { return ok_; }
  const QString& PictureError() const { return pictureError_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QFrame* panel_ = nullptr;
  QLabel* picture_ = nullptr;
  QVBoxLayout* linesLayout_ = nullptr;
  QList<QLabel*> lines_;
  QPushButton* ok_ = nullptr;
  QString pictureError_;
};

}  // namespace plat::qt
