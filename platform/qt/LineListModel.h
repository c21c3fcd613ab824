// The rows of a list shown as a model: 8-bit texts of the engine, converted only when a row is
// drawn, so a long list costs no widget item per row.
#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace plat::qt {

class LineListModel : public QAbstractListModel {
 public:
  // rowHeight: pixels of each row, 0 for the style's own.
  explicit LineListModel(int rowHeight = 0, QObject* parent = nullptr);

  void Clear();
  void SetLines(const std::vector<std::string>& lines);
  void Append(const std::string& line);
  const std::vector<std::string>& Lines() const { return lines_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> lines_;
  int rowHeight_;
};

}  // namespace plat::qt
