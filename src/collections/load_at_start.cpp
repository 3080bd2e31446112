/*
 * Loads the start-up file once: the name is emptied after the attempt, so a later call with it
 * returns at once.
 */
#include "collections/load_at_start.h"

#include "collections/collection_messages.h"

namespace varlo {

void LoadCollectionAtStart(Collection& collection, std::string& file, MessageSink& sink,
                           const LanguageTables& language) {
  if (file.empty()) return;
  if (!collection.Load(file)) sink.ShowWarning(CannotReadFileText(language, file));
  file.clear();
}

}  // namespace varlo
