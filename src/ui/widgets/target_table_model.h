// The window's targets as a table for the target grid: one row per target
// in the order of the list, with three columns, the number of occurrences,
// the key and the document.
//
// Model row i shows target i; the grid's header row stands above row 0.
// The model reads the list it is given and never changes it. It follows
// the list through the reports of its owner (TargetsObserver): a reset
// begins when the list is about to change and ends once it has, so that
// no view ever holds a row of a target that has gone. During a change the
// number of rows stays what the list held before it, and a row the list
// no longer has shows nothing. Texts are the targets' code page 1252
// bytes, one UTF-16 unit each.
#pragma once

#include <QAbstractTableModel>

#include "app/targets_observer.h"

namespace varlo {

class LanguageTables;
class cTargetList;

class TargetTableModel final : public QAbstractTableModel, public TargetsObserver {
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

  // TargetsObserver: the views hold none of the list's rows from the first
  // report, and show the list as it is at the second.
  void TargetsAboutToChange() override;
  void TargetsChanged() override;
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
