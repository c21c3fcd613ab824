// The index builder's main window Form1 on Qt 6 Widgets. It lays out the components, shows
// what the engine and the handlers put into them, and hands every user event to one handler
// of Form1Handlers.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

#include "classification/IndexWindow.h"
#include "indexer/Form1Handlers.h"
#include "indexer/Form1Window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;

namespace plat {
class IDialogs;
}

namespace indexer {

class DescriptionEditor;
class ListBox;
class TAboutBox;

class TForm1 : public QMainWindow, public classification::IndexWindow, public Form1Window {
 public:
  // Message boxes and the file dialog go through dialogs.
  explicit TForm1(plat::IDialogs& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  Form1Handlers& Handlers() { return handlers_; }
  // The about box that "&Info" shows; the program creates it after the window.
  void SetAboutBox(TAboutBox* box) { aboutBox_ = box; }

  // The components, by their names.
  QAction* Open1 = nullptr;
  QAction* Info1 = nullptr;
  QAction* Save1 = nullptr;
  QAction* Quit1 = nullptr;
  QLabel* StatusNotice = nullptr;  // first section of StatusBar1
  QLabel* StatusText = nullptr;    // second section
  QWidget* Panel1 = nullptr;
  QWidget* Panel2 = nullptr;
  QWidget* Panel3 = nullptr;
  QWidget* Panel4 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn5 = nullptr;
  QPushButton* BitBtn7 = nullptr;
  QPushButton* BitBtn8 = nullptr;
  ListBox* ListBox1 = nullptr;
  ListBox* ListBox2 = nullptr;
  ListBox* ListBox3 = nullptr;
  ListBox* ListBox4 = nullptr;
  ListBox* ListBox5 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TabSheet3 = nullptr;
  DescriptionEditor* Memo2 = nullptr;
  DescriptionEditor* Memo3 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;

  // classification::IndexWindow
  void ClearErrorPage() override;
  void AppendErrorLine(const std::string& line) override;
  void ShowPanel(classification::Panel panel) override;
  void SetTabVisible(classification::Tab tab, bool visible) override;
  void ActivateTab(classification::Tab tab) override;
  void SetWordIndexRows(const std::vector<std::string>& rows) override;
  void SetWordIndexCaption(const std::string& caption) override;
  void AppendKeyWordRow(int target, const std::string& row) override;

  // Form1Window
  void SetEnabled(Control control, bool enabled) override;
  void SetStatusText(const std::string& text) override;
  std::string Edit1Text() override;
  void SetEdit1Text(const std::string& text) override;
  void SetRows(List list, const std::vector<std::string>& rows) override;
  int SelectedRow(List list) override;
  void SelectRow(List list, int row) override;
  void SetTopRow(List list, int row) override;
  classification::Tab ActiveTab() override;
  bool EditorLines(Editor editor, std::vector<std::string>& lines) override;
  void SetEditorText(Editor editor, const std::string& text) override;
  char DecimalSeparator() override;
  void ShowAboutBox() override;
  void Terminate() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();  // Form1Layout.cpp
  void Wire();
  ListBox* ListOf(List list) const;
  DescriptionEditor* EditorOf(Editor editor) const;
  QWidget* PageOf(classification::Tab tab) const;

  Form1Handlers handlers_;
  TAboutBox* aboutBox_ = nullptr;
  QPointer<QWidget> focusBeforeDisable_;  // restored when Panel1 works again
};

}  // namespace indexer
