// The thesaurus or corpus file named on the command line, read when the
// first main window is set up.
//
// A file that cannot be read is warned about, naming it, and the program
// starts without it: the collection stays closed.
#pragma once

#include <string>

#include "base/language_tables.h"
#include "base/message_sink.h"
#include "collections/collection.h"

namespace varlo {

// Nothing happens for an empty `file`. Otherwise the file is read into
// `collection` as a freshly opened one (level Open, no dialog), and `file`
// (the start-up option) is emptied whether or not it could be read.
void LoadCollectionAtStart(Collection& collection, std::string& file, MessageSink& sink,
                           const LanguageTables& language);

}  // namespace varlo
