/*
 * Implements the main window of the index builder. The constructor builds the widgets and then
 * connects the menu actions, buttons, lists and editors to their Form1Handlers handlers. The
 * engine's IndexWindow calls and the handlers' Form1Window calls are answered by mapping their
 * enum names to the matching widgets. Tab, edit field and editor changes made by the program run
 * with that widget's signals blocked, so they never look like user input. Closing the window asks
 * FormCloseQuery first, while Terminate leaves the event loop without asking.
 */
#include "indexer/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextDocument>

#include "indexer/Controls.h"
#include "indexer/AboutBox.h"
#include "platform/qt/QtText.h"

namespace indexer {

using plat::qt::FromQString;
using plat::qt::ToQString;

TForm1::TForm1(plat::IDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), handlers_(*this, *this, dialogs) {
  // BuildLayout must run first: Wire and every later call dereference the component pointers,
  // which stay null until it creates them.
  BuildLayout();
  Wire();
  // Centred on the desktop.
  if (QScreen* s = screen())
    move(s->availableGeometry().center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

TForm1::~TForm1() = default;

void TForm1::Wire() {
  Form1Handlers& h = handlers_;
  // Each connection calls its handler through a member pointer on handlers_, a member that lives
  // as long as the window, so capturing this or a reference to handlers_ stays valid for as long
  // as the window is the connection's context.
  auto on = [this](QAction* a, void (Form1Handlers::*f)()) {
    connect(a, &QAction::triggered, this, [this, f] { (handlers_.*f)(); });
  };
  on(Open1, &Form1Handlers::Open1Click);
  on(Info1, &Form1Handlers::Info1Click);
  on(Save1, &Form1Handlers::Save1Click);
  on(Quit1, &Form1Handlers::Quit1Click);
  auto click = [this](QPushButton* b, void (Form1Handlers::*f)()) {
    connect(b, &QPushButton::clicked, this, [this, f] { (handlers_.*f)(); });
  };
  click(BitBtn1, &Form1Handlers::BitBtn1Click);
  click(BitBtn2, &Form1Handlers::BitBtn2Click);
  click(BitBtn4, &Form1Handlers::BitBtn4Click);
  click(BitBtn5, &Form1Handlers::BitBtn5Click);
  click(BitBtn7, &Form1Handlers::BitBtn7Click);
  click(BitBtn8, &Form1Handlers::BitBtn8Click);
  // ListBox1 has no single-click handler; only a double click or Enter (key 13) opens the chosen
  // word's categories.
  connect(ListBox1, &ListBox::userDoubleClicked, this, [&h] { h.ListBox1DblClick(); });
  connect(ListBox1, &ListBox::keyPressed, this, [&h](char k) { h.ListBox1KeyPress(k); });
  connect(ListBox2, &ListBox::userClicked, this, [&h] { h.ListBox2Click(); });
  connect(ListBox2, &ListBox::userDoubleClicked, this, [&h] { h.ListBox2DblClick(); });
  connect(ListBox2, &ListBox::keyPressed, this, [&h](char k) { h.ListBox2KeyPress(k); });
  connect(ListBox3, &ListBox::userClicked, this, [&h] { h.ListBox3Click(); });
  connect(Memo2, &DescriptionEditor::keyPressed, this, [&h](char k) { h.Memo2KeyPress(k); });
  connect(Memo3, &DescriptionEditor::keyPressed, this, [&h](char k) { h.Memo3KeyPress(k); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool canClose = false;
  // CanClose starts false and FormCloseQuery sets it only after the user confirms, so a failure
  // inside the query keeps the window open.
  handlers_.FormCloseQuery(canClose);
  if (canClose)
    event->accept();
  else
    event->ignore();
}

ListBox* TForm1::ListOf(List list) const {
  switch (list) {
    case List::ListBox1: return ListBox1;
    case List::ListBox2: return ListBox2;
    case List::ListBox3: return ListBox3;
    case List::ListBox4: return ListBox4;
    case List::ListBox5: return ListBox5;
  }
  // Reached only with a value outside the enum; ListBox1 is returned so that callers never get a
  // null list.
  return ListBox1;
}

DescriptionEditor* TForm1::EditorOf(Editor editor) const {
  // Any value other than Memo2 selects Memo3.
  return editor == Editor::Memo2 ? Memo2 : Memo3;
}

QWidget* TForm1::PageOf(classification::Tab tab) const {
  switch (tab) {
    case classification::Tab::TabSheet1: return TabSheet1;
    case classification::Tab::TabSheet2: return TabSheet2;
    case classification::Tab::TabSheet3: return TabSheet3;
  }
  // As with ListOf, a value outside the enum falls back to a real page, here TabSheet2.
  return TabSheet2;
}

// ---- classification::IndexWindow ----

void TForm1::ClearErrorPage() { Memo1->clear(); }

void TForm1::AppendErrorLine(const std::string& line) { Memo1->appendPlainText(ToQString(line)); }

void TForm1::ShowPanel(classification::Panel panel) {
  switch (panel) {
    case classification::Panel::Panel1: Panel1->show(); break;
    case classification::Panel::Panel3: Panel3->show(); break;
    case classification::Panel::PageControl1: PageControl1->show(); break;
  }
}

void TForm1::SetTabVisible(classification::Tab tab, bool visible) {
  // Blocking the tab widget's signals keeps a tab change made by the program from reaching any
  // slot connected to the tab widget.
  const QSignalBlocker quiet(PageControl1);
  PageControl1->setTabVisible(PageControl1->indexOf(PageOf(tab)), visible);
}

void TForm1::ActivateTab(classification::Tab tab) {
  const QSignalBlocker quiet(PageControl1);
  PageControl1->setCurrentWidget(PageOf(tab));
}

void TForm1::SetWordIndexRows(const std::vector<std::string>& rows) { ListBox1->Rows().SetLines(rows); }

void TForm1::SetWordIndexCaption(const std::string& caption) { Label2->setText(ToQString(caption)); }

// Target 4 appends to ListBox4 and any other number to ListBox5, matching the 4 or 5 that the
// handlers pass to ShowKeyWords.
void TForm1::AppendKeyWordRow(int target, const std::string& row) {
  (target == 4 ? ListBox4 : ListBox5)->Rows().Append(row);
}

// ---- Form1Window ----

void TForm1::SetEnabled(Control control, bool enabled) {
  switch (control) {
    case Control::Open1: Open1->setEnabled(enabled); break;
    case Control::Save1: Save1->setEnabled(enabled); break;
    case Control::BitBtn1: BitBtn1->setEnabled(enabled); break;
    case Control::BitBtn8: BitBtn8->setEnabled(enabled); break;
    case Control::Panel1:
      // Disabling takes the focus away; it comes back when Panel1 works again.
      if (!enabled) {
        // Only a focus inside Panel1 is remembered. The QPointer turns null if that widget is
        // deleted, and a widget that is disabled by then does not get the focus back.
        QWidget* f = QApplication::focusWidget();
        if (f && Panel1->isAncestorOf(f)) focusBeforeDisable_ = f;
        Panel1->setEnabled(false);
      } else {
        Panel1->setEnabled(true);
        if (focusBeforeDisable_ && focusBeforeDisable_->isEnabled()) focusBeforeDisable_->setFocus();
        focusBeforeDisable_ = nullptr;
      }
      break;
  }
}

void TForm1::SetStatusText(const std::string& text) { StatusText->setText(ToQString(text)); }

std::string TForm1::Edit1Text() { return FromQString(Edit1->text()); }

void TForm1::SetEdit1Text(const std::string& text) {
  const QSignalBlocker quiet(Edit1);
  Edit1->setText(ToQString(text));
}

void TForm1::SetRows(List list, const std::vector<std::string>& rows) { ListOf(list)->Rows().SetLines(rows); }

int TForm1::SelectedRow(List list) { return ListOf(list)->SelectedRow(); }

void TForm1::SelectRow(List list, int row) { ListOf(list)->SelectRow(row); }

void TForm1::SetTopRow(List list, int row) { ListOf(list)->SetTopRow(row); }

classification::Tab TForm1::ActiveTab() {
  QWidget* page = PageControl1->currentWidget();
  // Any current page other than TabSheet1 and TabSheet3, including none, counts as TabSheet2.
  return page == TabSheet1 ? classification::Tab::TabSheet1
         : page == TabSheet3 ? classification::Tab::TabSheet3
                             : classification::Tab::TabSheet2;
}

bool TForm1::EditorLines(Editor editor, std::vector<std::string>& lines) {
  // The raw text keeps non-breaking blanks; its lines end where the user ended them.
  const QString text = EditorOf(editor)->document()->toRawText();
  lines.clear();
  qsizetype from = 0;
  // Running i up to text.size() closes the last line at the end of the text: "ab\ncd" gives "ab"
  // and "cd", and an empty text gives one empty line.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != QChar::ParagraphSeparator && text[i] != QChar::LineSeparator &&
        text[i] != u'\n')
      continue;
    std::string line;
    // A line holding a character the code page lacks stops the read with false, leaving in lines
    // only the lines before it.
    if (!plat::qt::TryFromQString(text.mid(from, i - from), line)) return false;
    lines.push_back(std::move(line));
    from = i + 1;
  }
  return true;
}

void TForm1::SetEditorText(Editor editor, const std::string& text) {
  const QSignalBlocker quiet(EditorOf(editor));
  EditorOf(editor)->setPlainText(ToQString(text));
}

char TForm1::DecimalSeparator() {
  std::string s;
  // The locale's decimal point is used only when it converts to exactly one byte; otherwise '.' is
  // returned.
  return plat::qt::TryFromQString(QLocale().decimalPoint(), s) && s.size() == 1 ? s[0] : '.';
}

void TForm1::ShowAboutBox() {
  // Until SetAboutBox has been called, "&Info" does nothing.
  if (aboutBox_) aboutBox_->exec();
}

void TForm1::Terminate() {
  // Ends the message loop as it stands: no close event, so no close query.
  QCoreApplication::exit(0);
}

}  // namespace indexer
