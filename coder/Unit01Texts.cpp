// SetInterfaceTexts: the window's captions, menu texts and option texts from the interface text
// table, the English element of each row.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <string>

#include "coder/Controls.h"
#include "coder/Unit01.h"
#include "coding/CodingProject.h"
#include "coding/UiTexts.h"
#include "platform/qt/QtText.h"

namespace coder {

namespace {

// Fetches interface text row `row` with coding::UiText and converts it to a QString; every caption
// below goes through it.
QString Row(int row) { return plat::qt::ToQString(coding::UiText(row)); }

// Takes element 0 of ClassificationNames, so the two captions that append it (GroupBox3 and the
// TabSheet6 tab) always name that first classification.
QString ClassificationName() { return plat::qt::ToQString(coding::ClassificationNames[0].English); }

}  // namespace

void SetInterfaceTexts(TForm1& form) {
  form.setWindowTitle(Row(0));
  // The array order must match rows 1 to 9: the loop gives items[i] row i + 1. So
  // mainMenuKodowanie gets row 1 and mainMenuZakoncz gets row 9, and reordering the array swaps
  // the menu texts.
  QAction* const items[] = {form.mainMenuKodowanie, form.mainMenuNotatnik, form.mainMenuRaport,
                            form.mainMenuDane,      form.mainMenuOpcje,    form.mainMenuZnajdz,
                            form.mainMenuZapisz,    form.mainMenuInfo,     form.mainMenuZakoncz};
  for (int i = 0; i < 9; ++i) items[i]->setText(Row(i + 1));
  form.Label27->setText(Row(11));
  form.Label27->setAlignment(Qt::AlignCenter);
  form.GroupBox2->setTitle(Row(12));
  form.GroupBox1->setTitle(Row(13));
  form.GroupBox3->setTitle(Row(14) + ClassificationName());
  form.GroupBox6->setTitle(Row(15));
  form.Button1->setText(Row(16));
  form.Button2->setText(Row(17));
  form.Button3->setText(Row(18));
  form.Button4->setText(Row(19));
  form.BitBtn5->setText(Row(20));
  form.Label30->setText(Row(21));
  form.Label13->setText(Row(22));
  form.CheckBox1->setText(Row(23));
  // The tab index is looked up from its page, so the text reaches the right tab whatever order the
  // tabs have.
  form.PageControl2->setTabText(form.PageControl2->indexOf(form.TabSheet5), Row(25));
  form.PageControl2->setTabText(form.PageControl2->indexOf(form.TabSheet6), Row(26) + ClassificationName());
  form.Label14->setText(Row(30));
  form.Label15->setText(Row(31));
  form.Label16->setText(Row(32));
  form.Panel7->SetCaption(Row(33));
  form.Panel16->SetCaption(Row(34));
  form.GroupBox4->setTitle(Row(35));
  // Element i gets row 36 + i, so the four labels take rows 36 to 39.
  for (int i = 0; i < 4; ++i) form.Label17to20[static_cast<size_t>(i)]->setText(Row(36 + i));
  form.RadioGroup1->SetItems({Row(40), Row(41)});
  // Setting the items first and then index 0 starts the group on its first option.
  form.RadioGroup1->SetItemIndex(0);
  form.GroupBox5->setTitle(Row(42));
  // Element i gets row 43 + i, so the five labels take rows 43 to 47.
  for (int i = 0; i < 5; ++i) form.Label21to25[static_cast<size_t>(i)]->setText(Row(43 + i));
  form.RadioGroup2->SetItems({Row(48), Row(49), Row(50)});
  form.RadioGroup2->SetItemIndex(0);
  form.Panel17->SetCaption(Row(53));
}

}  // namespace coder
