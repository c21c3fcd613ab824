// Speed of the index builder's window on the file of gen_classification, under Qt's offscreen
// platform: opening it until the word index is shown, a double click on a word, and one add or
// clear in all categories of a key word that applies to about 1,000 or 5,000 of them, with the
// rebuilt index shown and positioned. Each figure runs from the user's action to the window
// painted.
//
// Usage: bench_indexer_window FILE [benchmark options]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "classification/ClassificationModel.h"
#include "classification/WordIndex.h"
#include "indexer/Controls.h"
#include "indexer/Form1.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtText.h"

namespace {

using namespace classification;

class Answers : public plat::IDialogs {
 public:
  plat::MsgAnswer MessageBox(const std::string& text, const std::string&, plat::MsgButtons) override {
    std::fprintf(stderr, "unexpected message: %s\n", text.c_str());
    return plat::MsgAnswer::Ok;
  }
  bool OpenFile(const std::string&, const std::string&, const std::string&, std::string& chosen) override {
    chosen = file;
    return true;
  }
  std::string file;
};

Answers g_answers;

// Everything that the action left to the event loop, painted.
void Settle(indexer::TForm1& form) {
  QApplication::processEvents();
  form.repaint();
}

std::unique_ptr<indexer::TForm1> OpenWindow() {
  auto form = std::make_unique<indexer::TForm1>(g_answers);
  form->show();
  Settle(*form);
  form->Open1->trigger();
  Settle(*form);
  if (!form->Save1->isEnabled()) {
    std::fprintf(stderr, "bench_indexer_window: the file did not open cleanly\n");
    std::exit(1);
  }
  return form;
}

// The stem of one or two letters that applies to the number of lowest-level categories
// nearest to goal.
std::string StemApplyingTo(int goal, int& applies) {
  const std::string consonants = "bcdfghjklmnprstwz\xB3\x9C\xBF";
  const std::string vowels = "aeiouy\xB9\xEA\xF3";
  std::string best;
  applies = -1;
  auto consider = [&](const std::string& stem) {
    int n = 0;
    for (const auto& e : Categories)
      if (e.object->IsLowest && e.object->KeyWordApplies(stem)) ++n;
    if (applies < 0 || std::abs(n - goal) < std::abs(applies - goal)) {
      best = stem;
      applies = n;
    }
  };
  for (char c : consonants) {
    consider(std::string(1, c));
    for (char v : vowels) consider(std::string{c, v});
  }
  return best;
}

void BM_OpenWithTheWordIndexShown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<indexer::TForm1>(g_answers);
    form->show();
    Settle(*form);
    state.ResumeTiming();
    form->Open1->trigger();
    Settle(*form);
    state.PauseTiming();
    state.counters["rows"] = form->ListBox1->model()->rowCount();
    form.reset();
    state.ResumeTiming();
  }
}

// A word of 3 categories (arg 0), the word of the most categories in the file (arg 1), a key
// word added to about 5,000 categories (arg 2).
void BM_DoubleClickOnAWord(benchmark::State& state) {
  auto form = OpenWindow();
  int row = 0;
  if (state.range(0) == 2) {
    int applies = 0;
    const std::string stem = StemApplyingTo(5000, applies);
    form->Edit1->setText(plat::qt::ToQString(stem));
    form->BitBtn4->click();
    row = FindWordIndexEntry("[" + stem + "]");
  } else {
    for (int i = 0; i < WordIndex.Count(); ++i) {
      const int n = WordIndex.Objects(i)->Refs.Count();
      if (state.range(0) ? n > WordIndex.Objects(row)->Refs.Count() : n == 3) {
        row = i;
        if (!state.range(0)) break;
      }
    }
  }
  indexer::ListBox* list = form->ListBox1;
  const QModelIndex index = list->model()->index(row, 0);
  for (auto _ : state) {
    state.PauseTiming();
    form->PageControl1->setCurrentWidget(form->TabSheet2);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    Settle(*form);
    state.ResumeTiming();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle(*form);
  }
  state.counters["categories"] = form->ListBox2->model()->rowCount();
}

// One add (arg 1) or clear (arg 0) in all categories of a stem that applies to about
// range(1) of them.
void BM_KeyWordInAllCategories(benchmark::State& state) {
  auto form = OpenWindow();
  const bool add = state.range(0) != 0;
  int applies = 0;
  const std::string stem = StemApplyingTo(static_cast<int>(state.range(1)), applies);
  form->PageControl1->setCurrentWidget(form->TabSheet2);
  form->ListBox3->SelectRow(1);
  form->Handlers().ListBox3Click();
  form->Edit1->setText(plat::qt::ToQString(stem));
  QPushButton* action = add ? form->BitBtn4 : form->BitBtn7;
  QPushButton* undo = add ? form->BitBtn7 : form->BitBtn4;
  if (!add) undo->click();
  Settle(*form);
  for (auto _ : state) {
    action->click();
    Settle(*form);
    state.PauseTiming();
    undo->click();
    Settle(*form);
    state.ResumeTiming();
  }
  state.counters["applies"] = applies;
  state.counters["rows"] = form->ListBox1->model()->rowCount();
}

}  // namespace

BENCHMARK(BM_OpenWithTheWordIndexShown)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DoubleClickOnAWord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_KeyWordInAllCategories)
    ->ArgNames({"add", "goal"})
    ->Args({1, 1000})
    ->Args({0, 1000})
    ->Args({1, 5000})
    ->Args({0, 5000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_indexer_window FILE [benchmark options]\n");
    return 2;
  }
  g_answers.file = argv[1];
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
