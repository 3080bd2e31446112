// Built against the document layer alone, this file must not compile: the
// search layer sits above the document layer, so its headers are out of
// reach. The test that builds it passes when the compiler says so.
#include "document/rtf_document.h"
#include "search/targets.h"
