#pragma once
// How a pass that stores problems into a new collection ended: a kind's text
// reader, or any other source of problems (collection_install.h).

#include "platform/status.h"

namespace zeb {

enum class TextReadEnd {
  kEndOfText,              // the text ended; with problems, empty slots fill the collection up
  kCollectionFull,         // the last slot was filled; the rest of the text was not read
  kTextReadFailed,         // reading the text failed part-way
  kCollectionWriteFailed,  // writing or positioning the collection failed part-way
};

struct TextReadResult {
  int problems = 0;  // problems stored and ended
  TextReadEnd end = TextReadEnd::kEndOfText;
  Status cause = {};  // for kTextReadFailed, why the text could not be read, when known

  bool failed() const {
    return end == TextReadEnd::kTextReadFailed || end == TextReadEnd::kCollectionWriteFailed;
  }
};

}  // namespace zeb
