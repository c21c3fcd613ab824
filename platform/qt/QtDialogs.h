// The dialog interface on Qt: modal message boxes and the file-open dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"

class QFileDialog;
class QWidget;

namespace plat::qt {

// A mask of the "description|mask" filter form ("*.ZPA", "*.zpa;*.zda") as file-dialog patterns
// that match regardless of letter case even where the file system tells case apart: each ASCII
// letter outside brackets becomes a bracket of both cases ("*.[zZ][pP][aA]"); ";" separates patterns.
QStringList CaseFreePatterns(QStringView mask);
// The whole filter as QFileDialog name filters, one per description: "description (patterns)".
// A trailing description without a mask is dropped.
QStringList FileDialogFilters(std::string_view filter);

// A modal message box with plain text, an icon by kind (question for Yes/No and Yes/No/Cancel,
// information for OK) and exactly the buttons asked for; Escape or closing the box answers
// Cancel where there is one, else No, else OK. The title is the caption, or else the
// application's display name; the parent is the active window.
plat::MsgAnswer ShowMessageBox(const QString& text, const QString& caption, plat::MsgButtons buttons);

class QtDialogs : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string& text, const std::string& caption,
                             plat::MsgButtons buttons) override;
  // A path that cannot be written in the code page is refused with a message box: false, and
  // chosen stays as it was.
  bool OpenFile(const std::string& title, const std::string& filter, const std::string& folder,
                std::string& chosen) override;

  // What the file dialog is asked to show.
  struct FileRequest {
    QString title;
    QStringList filters;
    QString folder;    // never empty: the given folder, else the last one, else the current
    QString proposed;  // file name proposed, may be empty
  };

 protected:
  // Seams for tests: the real dialog and the real box.
  virtual bool RunFileDialog(const FileRequest& request, QString& chosen);
  virtual plat::MsgAnswer ShowBox(const QString& text, const QString& caption, plat::MsgButtons buttons);

 private:
  QString lastFolder_;
};

// Qt's own file dialog for the request, not yet shown, at a size where a folder's names, sizes and
// dates show in full: the Size, Type and Date Modified columns fit what the shown folder holds
// once it is read, the Name column takes the rest.
std::unique_ptr<QFileDialog> NewFileDialog(QWidget* parent, const QtDialogs::FileRequest& request);

}  // namespace plat::qt
