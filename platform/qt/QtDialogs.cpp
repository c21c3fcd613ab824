/*
 * Turns the engine's "description|mask" filters into case-free Qt name filters, shows modal
 * message boxes and runs the file-open dialog. OpenFile fills a FileRequest and passes it through
 * the RunFileDialog seam to NewFileDialog. It remembers the chosen folder in lastFolder_ for the
 * next call and converts the path back to the code page. Message boxes go through the ShowBox seam
 * to ShowMessageBox, so tests can replace both the dialog and the box.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include "platform/qt/QtText.h"

namespace plat::qt {

QStringList CaseFreePatterns(QStringView mask) {
  QStringList patterns;
  // "*.ZPA; *.zda" splits on ";", and trimming gives "*.ZPA" and "*.zda"; both become
  // "*.[zZ][pP][aA]". Empty pieces, as from ";;" or "; ", give no pattern.
  for (QStringView part : mask.split(u';', Qt::SkipEmptyParts)) {
    part = part.trimmed();
    if (part.isEmpty()) continue;
    QString out;
    bool inBracket = false;
    for (QChar c : part) {
      // Characters inside a bracket pass unchanged, so an existing class such as [0-9] is not
      // widened a second time.
      if (inBracket) {
        out += c;
        if (c == u']') inBracket = false;
      } else if (c == u'[') {
        out += c;
        inBracket = true;
      } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
        out += u'[';
        out += c.toLower();
        out += c.toUpper();
        out += u']';
      } else {
        out += c;
      }
    }
    patterns << out;
  }
  return patterns;
}

QStringList FileDialogFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(u'|');
  QStringList filters;
  // Parts are taken in pairs: "Data|*.zpa|All|*.*" gives "Data (*.[zZ][pP][aA])" and "All (*.*)".
  // The i + 1 bound drops an odd last part, and a mask that yields no pattern drops its
  // description.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QStringList patterns = CaseFreePatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(u' ') + u')';
  }
  return filters;
}

plat::MsgAnswer ShowMessageBox(const QString& text, const QString& caption, plat::MsgButtons buttons) {
  QMessageBox box(QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setWindowTitle(caption.isEmpty() ? QGuiApplication::applicationDisplayName() : caption);
  // Buttons not asked for stay null, so the comparisons below can match only the buttons that were
  // added.
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ok = nullptr;
  switch (buttons) {
    case plat::MsgButtons::Ok:
      box.setIcon(QMessageBox::Information);
      ok = box.addButton(QMessageBox::Ok);
      box.setDefaultButton(ok);
      box.setEscapeButton(ok);
      break;
    case plat::MsgButtons::YesNo:
    case plat::MsgButtons::YesNoCancel:
      box.setIcon(QMessageBox::Question);
      yes = box.addButton(QMessageBox::Yes);
      no = box.addButton(QMessageBox::No);
      if (buttons == plat::MsgButtons::YesNoCancel) cancel = box.addButton(QMessageBox::Cancel);
      box.setDefaultButton(yes);
      box.setEscapeButton(cancel ? cancel : no);
      break;
  }
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  // A box closed without a recorded click answers as its escape button does.
  if (clicked == nullptr) clicked = box.escapeButton();
  if (clicked == yes) return plat::MsgAnswer::Yes;
  if (clicked == no) return plat::MsgAnswer::No;
  if (clicked == cancel) return plat::MsgAnswer::Cancel;
  // Reached for the OK box, whose only and escape button is ok.
  return plat::MsgAnswer::Ok;
}

plat::MsgAnswer QtDialogs::MessageBox(const std::string& text, const std::string& caption,
                                      plat::MsgButtons buttons) {
  return ShowBox(ToQString(text), ToQString(caption), buttons);
}

bool QtDialogs::OpenFile(const std::string& title, const std::string& filter,
                         const std::string& folder, std::string& chosen) {
  FileRequest request;
  request.title = ToQString(title);
  request.filters = FileDialogFilters(filter);
  // The given folder comes first, then the one last chosen, then the process's current folder, so
  // the request's folder is never empty.
  request.folder = !folder.empty()         ? ToQString(folder)
                   : !lastFolder_.isEmpty() ? lastFolder_
                                            : QDir::currentPath();
  request.proposed = ToQString(chosen);
  QString path;
  // An empty path counts as a cancel.
  if (!RunFileDialog(request, path) || path.isEmpty()) return false;
  // The folder is stored before the code-page check, so a refused file's folder is still where the
  // next dialog opens.
  lastFolder_ = QFileInfo(path).absolutePath();
  std::string ansi;
  // On failure chosen is left untouched and the caller sees false.
  if (!TryFromQString(path, ansi)) {
    ShowBox(QStringLiteral("The file name \"%1\" cannot be used: it holds characters that the "
                           "Windows-1250 code page lacks. Rename the file or choose another one.")
                .arg(path),
            QString(), plat::MsgButtons::Ok);
    return false;
  }
  chosen = std::move(ansi);
  return true;
}

std::unique_ptr<QFileDialog> NewFileDialog(QWidget* parent, const QtDialogs::FileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.folder);
  // Qt's own dialog behaves the same on every desktop; the filter details are already in the
  // descriptions, the case-free patterns need not show.
  dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile also returns a typed name of a file that does not exist.
  dialog->setFileMode(QFileDialog::AnyFile);
  if (!request.filters.isEmpty()) dialog->setNameFilters(request.filters);
  if (!request.proposed.isEmpty()) dialog->selectFile(request.proposed);
  // Wide enough for long names next to MiB sizes and the locale's date and time, and still
  // within a 1024 x 768 screen.
  dialog->resize(860, 500);

  // Looks up the detail view by its object name. If none is found, or its model is not a
  // QFileSystemModel, the dialog comes back with Qt's default columns.
  auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = view != nullptr ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
  if (model == nullptr) return dialog;
  QHeaderView* header = view->header();
  header->setStretchLastSection(false);
  // With the last section no longer stretching, column 0 (the names) takes whatever width the
  // detail columns leave.
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  // Qt sizes the detail columns for sample texts when it builds the dialog; what a folder shows
  // is often wider. The model reads a folder in the background each time the dialog moves to
  // it: fit the columns once it is read.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view] {
    // This runs for every folder the dialog loads. The view is the connection's context, so the
    // slot stops when the view is destroyed.
    for (int column = 1; column < view->header()->count(); ++column) view->resizeColumnToContents(column);
  });
  return dialog;
}

bool QtDialogs::RunFileDialog(const FileRequest& request, QString& chosen) {
  const std::unique_ptr<QFileDialog> dialog = NewFileDialog(QApplication::activeWindow(), request);
  // The unique_ptr destroys the dialog on every return path.
  if (dialog->exec() != QDialog::Accepted) return false;
  const QStringList files = dialog->selectedFiles();
  // Only the first selected file is used; an empty selection counts as a cancel.
  if (files.isEmpty()) return false;
  chosen = files.front();
  return true;
}

plat::MsgAnswer QtDialogs::ShowBox(const QString& text, const QString& caption, plat::MsgButtons buttons) {
  // A pure forwarder, so a test override of ShowBox also captures the code-page refusal shown by
  // OpenFile.
  return ShowMessageBox(text, caption, buttons);
}

}  // namespace plat::qt
