/*
 * Ties the six items of a collection menu to the collection's own calls: triggering an item runs
 * one lambda, which hands the collection the prompts that ask the user over this window.
 */
#include "ui/commands/collection_commands.h"

#include <QAction>
#include <QWidget>
#include <functional>

#include "ui/forms/desktop.h"

namespace varlo {

CollectionCommands::CollectionCommands(Desktop& desktop, Collection& collection, const CollectionMenuItems& items,
                                       QWidget& window)
    : desktop_(desktop), collection_(collection), prompts_(desktop, window) {
  // The lambdas hold `this`, so this object must stay in place while the window can still trigger
  // an item.
  const auto bind = [&window](QAction* item, std::function<void()> command) {
    QObject::connect(item, &QAction::triggered, &window, std::move(command));
  };
  bind(items.newItem, [this] { collection_.New(prompts_); });
  bind(items.open, [this] { collection_.Open(prompts_, desktop_.process.programFolder); });
  bind(items.edit, [this] { (void)collection_.Edit(prompts_); });
  bind(items.save, [this] { (void)collection_.Save(prompts_); });
  bind(items.saveAs, [this] { (void)collection_.SaveAs(prompts_); });
  bind(items.close, [this] { (void)collection_.Close(prompts_); });
}

}  // namespace varlo
