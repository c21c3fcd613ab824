// Form1's operations on its components and the wiring of its events to the handlers.
#include "coder/Unit01.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>

#include <exception>

#include "coder/CoderSession.h"
#include "coder/Controls.h"
#include "coder/Unit21.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace coder {

using plat::qt::FromQString;
using plat::qt::ToQString;

TForm1::TForm1(plat::IDialogs& dialogs, QWidget* parent) : QMainWindow(parent), dialogs_(dialogs) {
  CreateComponents();
  session_ = std::make_unique<CoderSession>(*this, dialogs_);
  WireHandlers();
  FormCreate();
  SetClientSize();
}

TForm1::~TForm1() {
  // The controls die after this body, with the base class, and may still signal or call back
  // (the chooser's focus-out): from here nothing of theirs reaches the window or the session.
  ComboBox1Edit->OnEnter = nullptr;
  ComboBox1Edit->OnExit = nullptr;
  RadioGroup1->OnClick = nullptr;
  RadioGroup2->OnClick = nullptr;
  ListBox1->OnUserChoice = nullptr;
  ListBox2->OnUserChoice = nullptr;
  for (TTextBox* box : findChildren<TTextBox*>()) box->OnSelectionChange = nullptr;
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  session_.reset();
}

void TForm1::FormCreate() {
  SetInterfaceTexts(*this);
  ShowNotice(FixedNotice);
}

template <class Body>
void TForm1::Handle(Body&& body, From from) {
  if (!session_) return;  // the window is being taken down: its controls run nothing
  ++handling_;
  try {
    // A menu item or a shortcut takes no focus from the chooser: the typed text gives way here.
    if (from == From::Other && ComboBox1Edit->HoldsTypedText()) session_->ComboBox1Exit();
    body();
  } catch (const std::exception& e) {
    dialogs_.ShowMessage(e.what());
  } catch (...) {
    dialogs_.ShowMessage("An unexpected error ended the operation.");
  }
  // A close request that came meanwhile is handled now, with the state the handler left.
  if (--handling_ == 0 && closeRequested_) {
    closeRequested_ = false;
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  }
}

void TForm1::WireHandlers() {
  auto onClick = [this](auto* sender, auto signal, void (CoderSession::*handler)()) {
    connect(sender, signal, this, [this, handler] { Handle([&] { (session_.get()->*handler)(); }); });
  };
  // Menu.
  onClick(mainMenuKodowanie, &QAction::triggered, &CoderSession::mainMenuKodowanieClick);
  onClick(mainMenuNotatnik, &QAction::triggered, &CoderSession::mainMenuNotatnikClick);
  onClick(mainMenuRaport, &QAction::triggered, &CoderSession::mainMenuRaportClick);
  onClick(mainMenuDane, &QAction::triggered, &CoderSession::mainMenuDaneClick);
  onClick(mainMenuOpcje, &QAction::triggered, &CoderSession::mainMenuOpcjeClick);
  onClick(mainMenuZnajdz, &QAction::triggered, &CoderSession::mainMenuZnajdzClick);
  onClick(mainMenuZapisz, &QAction::triggered, &CoderSession::mainMenuZapiszClick);
  onClick(mainMenuZakoncz, &QAction::triggered, &CoderSession::mainMenuZakonczClick);
  connect(mainMenuInfo, &QAction::triggered, this, [this] { Handle([&] { mainMenuInfoClick(); }); });

  // Navigation and the respondent chooser: an entry chosen with the mouse or the keys, or an
  // ID typed and Enter.
  onClick(BitBtn1, &QPushButton::clicked, &CoderSession::BitBtn1Click);
  onClick(BitBtn2, &QPushButton::clicked, &CoderSession::BitBtn2Click);
  onClick(BitBtn3, &QPushButton::clicked, &CoderSession::BitBtn3Click);
  onClick(BitBtn4, &QPushButton::clicked, &CoderSession::BitBtn4Click);
  connect(ComboBox1, &QComboBox::activated, this,
          [this] { Handle([&] { session_->ComboBox1Change(); }, From::Chooser); });
  ComboBox1Edit->OnEnter = [this](const QString& text) {
    Handle([&] { session_->ComboBox1Enter(FromQString(text)); }, From::Chooser);
  };
  ComboBox1Edit->OnExit = [this] { Handle([&] { session_->ComboBox1Exit(); }, From::Chooser); };
  RadioGroup1->OnClick = [this] { Handle([&] { session_->RadioGroup1Click(); }); };
  RadioGroup2->OnClick = [this] { Handle([&] { session_->RadioGroup2Click(); }); };

  // Coding actions.
  onClick(BitBtn5, &QPushButton::clicked, &CoderSession::BitBtn5Click);
  onClick(Button1, &QPushButton::clicked, &CoderSession::Button1Click);
  onClick(Button2, &QPushButton::clicked, &CoderSession::Button2Click);
  onClick(Button3, &QPushButton::clicked, &CoderSession::Button3Click);
  onClick(Button4, &QPushButton::clicked, &CoderSession::Button4Click);

  // Key words: the user's typing (the program's own changes run the rule in the logic) and
  // the selection in any of the fifteen boxes of the coding page.
  onClick(Edit1, &QLineEdit::textEdited, &CoderSession::Edit1Change);
  onClick(Edit3, &QLineEdit::textEdited, &CoderSession::Edit3Change);
  onClick(CheckBox1, &QCheckBox::clicked, &CoderSession::CheckBox1Click);
  std::vector<TTextBox*> boxes(InfoBoxes.begin() + 1, InfoBoxes.end());
  boxes.push_back(RichEdit11);
  boxes.push_back(RichEdit12);
  for (TTextBox* box : boxes)
    box->OnSelectionChange = [this, box] {
      Handle([&] { session_->RichEdit1SelectionChange(box->SelectedAnsiText()); });
    };

  // Category choice.
  ListBox1->OnUserChoice = [this] { Handle([&] { session_->ListBox1Click(); }); };
  ListBox2->OnUserChoice = [this] { Handle([&] { session_->ListBox2Click(); }); };
  onClick(PageControl2, &QTabWidget::currentChanged, &CoderSession::PageControl2Change);

  // The notepad: the user's typing (the program fills it with the signals blocked).
  onClick(RichEdit13, &QPlainTextEdit::textChanged, &CoderSession::RichEdit13Change);
}

// ---- Handlers ----

void TForm1::mainMenuInfoClick() {
  if (aboutBox_) aboutBox_->exec();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // Not inside another handler: after it.
  if (handling_ > 0) {
    closeRequested_ = true;
    event->ignore();
    return;
  }
  bool canClose = true;
  Handle([&] { session_->FormCloseQuery(canClose); });
  if (canClose)
    event->accept();
  else
    event->ignore();
}

void TForm1::showEvent(QShowEvent* event) {
  // Centred on the desktop when first shown.
  if (!shown_) {
    shown_ = true;
    if (QScreen* s = screen()) {
      const QRect desk = s->availableGeometry();
      const QRect frame = frameGeometry();
      move(desk.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
  }
  QMainWindow::showEvent(event);
}

// ---- Pages and menu ----

void TForm1::ShowPage(Page page) {
  QWidget* sheet = nullptr;
  switch (page) {
    case Page::Notepad: sheet = TabSheet1; break;
    case Page::Coding: sheet = TabSheet3; break;
    case Page::Options:
      sheet = TabSheet7;
      Panel15->show();
      break;
    case Page::Report:
      sheet = TabSheet8;
      Panel14->show();
      break;
    case Page::ErrorMessages: sheet = TabSheet2; break;
  }
  PageControl1->setCurrentWidget(sheet);
  PageControl1->show();
  // A reader's new entries are what the user comes to see: they start at the top, the earlier
  // attempts' entries above them.
  if (page == Page::ErrorMessages && newErrorsFrom_ >= 0) {
    Memo2->verticalScrollBar()->setValue(newErrorsFrom_);
    newErrorsFrom_ = -1;
  }
}

void TForm1::SetMenuItemVisible(MenuItem item, bool visible) {
  QAction* action = nullptr;
  switch (item) {
    case MenuItem::Kodowanie: action = mainMenuKodowanie; break;
    case MenuItem::Notatnik: action = mainMenuNotatnik; break;
    case MenuItem::Raport: action = mainMenuRaport; break;
    case MenuItem::Dane: action = mainMenuDane; break;
    case MenuItem::Opcje: action = mainMenuOpcje; break;
    case MenuItem::Znajdz: action = mainMenuZnajdz; break;
    case MenuItem::Zapisz: action = mainMenuZapisz; break;
  }
  action->setVisible(visible);
}

// ---- Status bar, report and error pages ----

void TForm1::ShowProgress(const std::string& Text) {
  // Painted at once, before the caller's long work, without taking the user's input: a click
  // waits until the work is done.
  StatusSections[1]->setText(ToQString(Text));
  StatusSections[1]->repaint();
}

void TForm1::ShowNotice(const std::string& Text) {
  StatusSections[0]->setText(ToQString(Text));
  StatusSections[0]->repaint();
}

QString TForm1::StatusText(int section) const { return StatusSections[section == 0 ? 0 : 1]->text(); }

void TForm1::ReportLine(const std::string& Text) { RichEdit14->AppendLine(Text); }

void TForm1::AddErrorLine(const std::string& Text) {
  if (newErrorsFrom_ < 0) newErrorsFrom_ = static_cast<int>(Memo2->Lines().size());
  Memo2->AppendLine(Text);
}

// ---- ComboBox1 ----

void TForm1::ShowRespondents(const std::vector<int32_t>& Listed) {
  const QSignalBlocker blocker(ComboBox1);
  RespondentList->Show(&Listed);
  ComboBox1->setCurrentIndex(-1);
  ComboBox1Edit->setText(QString());
}

void TForm1::SelectRespondentEntry(int32_t entry) {
  const QSignalBlocker blocker(ComboBox1);
  const int index = entry >= 0 && entry < ComboBox1->count() ? entry : -1;
  ComboBox1->setCurrentIndex(index);
  // Written also for the entry selected already: its ID goes back over what the user typed,
  // and the field no longer counts as typed in.
  ComboBox1Edit->setText(index >= 0 ? ComboBox1->itemText(index) : QString());
}

int32_t TForm1::SelectedRespondentEntry() const {
  const int entry = ComboBox1->currentIndex();
  // Typed text that differs from the entry leaves none chosen.
  if (entry < 0 || ComboBox1Edit->text() != ComboBox1->itemText(entry)) return -1;
  return entry;
}

// ---- Options ----

int TForm1::RadioGroup1Index() const { return RadioGroup1->ItemIndex(); }
int TForm1::RadioGroup2Index() const { return RadioGroup2->ItemIndex(); }

// ---- The current case ----

void TForm1::SetVariableName(const std::string& text) { Label12->setText(ToQString(text)); }
void TForm1::SetCodeBox(const std::string& code) { RichEdit11->ShowOneLine(code); }
void TForm1::SetLabelBox(const std::string& label) { RichEdit12->ShowOneLine(label); }

void TForm1::ShowInfoBox(int n, const std::string& text, const std::string& label) {
  if (n < 1 || n > InfoBoxCount) return;
  InfoBoxes[static_cast<size_t>(n)]->ShowOneLine(text);
  InfoLabels[static_cast<size_t>(n)]->setText(ToQString(label));
  InfoBoxes[static_cast<size_t>(n)]->show();
  InfoLabels[static_cast<size_t>(n)]->show();
}

void TForm1::HideInfoBox(int n) {
  if (n < 1 || n > InfoBoxCount) return;
  InfoBoxes[static_cast<size_t>(n)]->hide();
  InfoLabels[static_cast<size_t>(n)]->hide();
}

void TForm1::SetLastCode(const std::string& code, const std::string& label) {
  Edit2->setText(ToQString(code));
  Edit2->setToolTip(PlainToolTip(ToQString(label)));
}

// ---- Key words ----

std::string TForm1::Edit1Text() const { return FromQString(Edit1->text()); }
std::string TForm1::Edit3Text() const { return FromQString(Edit3->text()); }

void TForm1::SetEdit1Text(const std::string& text) {
  const QSignalBlocker blocker(Edit1);
  Edit1->setText(ToQString(text));
}

void TForm1::SetEdit3Text(const std::string& text) {
  const QSignalBlocker blocker(Edit3);
  Edit3->setText(ToQString(text));
}

void TForm1::SetEdit1Enabled(bool enabled) { Edit1->setEnabled(enabled); }
void TForm1::SetEdit3Enabled(bool enabled) { Edit3->setEnabled(enabled); }
bool TForm1::CheckBox1Checked() const { return CheckBox1->isChecked(); }

void TForm1::SetCheckBox1Checked(bool checked) {
  const QSignalBlocker blocker(CheckBox1);
  CheckBox1->setChecked(checked);
}

// ---- Category lists ----

void TForm1::ClearPreSelectedList() { PreSelectedModel->Clear(); }
void TForm1::AppendPreSelectedLine(const std::string& line) { PreSelectedModel->Append(line); }
void TForm1::ClearPreSelectedDescription() { Memo1->SetLines({}); }
void TForm1::ClearCategoryList() { CategoryModel->Clear(); }
void TForm1::AppendCategoryLine(const std::string& line) { CategoryModel->Append(line); }
void TForm1::DeselectCategoryList() { ListBox2->SelectRow(-1); }
void TForm1::ClearCategoryDescription() { Memo3->SetLines({}); }

void TForm1::ShowPreSelectedPage() {
  const QSignalBlocker blocker(PageControl2);
  PageControl2->setCurrentWidget(TabSheet5);
}

int TForm1::PreSelectedItem() const { return ListBox1->SelectedRow(); }

void TForm1::SelectPreSelectedItem(int item) {
  ListBox1->SelectRow(item);
  if (item >= 0) ListBox1->scrollTo(PreSelectedModel->index(item, 0));
}

void TForm1::ShowPreSelectedDescription(const std::string& text) { Memo1->ShowOneLine(text); }
int TForm1::CategoryItem() const { return ListBox2->SelectedRow(); }

void TForm1::SelectCategoryItem(int item) {
  ListBox2->SelectRow(item);
  if (item >= 0) ListBox2->scrollTo(CategoryModel->index(item, 0));
}

int TForm1::CategoryListHeight() const { return ListBox2->height(); }

void TForm1::SetCategoryListTopRow(int row) {
  const QModelIndex index = CategoryModel->index(row, 0);
  if (index.isValid()) ListBox2->scrollTo(index, QAbstractItemView::PositionAtTop);
}

void TForm1::ShowCategoryDescription(const std::string& text) { Memo3->ShowOneLine(text); }
bool TForm1::FullClassificationInFront() const { return PageControl2->currentWidget() == TabSheet6; }

// ---- Notepad and report page ----

std::vector<std::string> TForm1::NotepadLines() const { return RichEdit13->Lines(); }
void TForm1::SetNotepadLines(const std::vector<std::string>& lines) { RichEdit13->SetLines(lines); }
std::vector<std::string> TForm1::ReportPageLines() const { return RichEdit14->Lines(); }

// ---- Application ----

void TForm1::Terminate() {
  if (TerminateApplication)
    TerminateApplication();
  else
    QCoreApplication::exit(0);
}

}  // namespace coder
