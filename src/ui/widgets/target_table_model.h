// The window's targets as a table for the target grid: one row per target
// in the order of the list, with three columns, the number of occurrences,
// the key and the document.
//
// Model row i shows target i; the grid's header row stands above row 0.
// The model reads the list it is given and never changes it: whoever
// changes the list does so inside Change, so that no view ever holds a row
// of a target that has gone. Between two Changes the number of rows stays
// what the list held at the last one, and a row the list no longer has
// shows nothing. Texts are the targets' code page 1252 bytes, one UTF-16
// unit each.
#pragma once

#include <QAbstractTableModel>
#include <functional>

namespace varlo {

class LanguageTables;
class cTargetList;

class TargetTableModel final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column : int {
    CountColumn = 0,     // "#": the number of occurrences, in decimal
    TextColumn = 1,      // "Texte": the key
    DocumentColumn = 2,  // "Document": the file name of the label, empty without one
  };
  static constexpr int kColumns = 3;

  TargetTableModel(const cTargetList& targets, const LanguageTables& language, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
  // The cell's text, and its alignment: keys to the right when they are
  // sorted from their end, everything else to the left.
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
  // The column titles, in the interface language.
  [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Runs `change` on the list while the views hold none of its rows, then
  // shows the list as `change` left it.
  void Change(const std::function<void()>& change);
  // Aligns the keys to the right, as the orders from the key's end want.
  void SetKeysFromRight(bool fromRight);
  [[nodiscard]] bool KeysFromRight() const { return keysFromRight_; }

 private:
  const cTargetList& targets_;
  const LanguageTables& language_;
  int rows_ = 0;
  bool keysFromRight_ = false;
};

}  // namespace varlo
