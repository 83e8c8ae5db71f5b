#pragma once
// The runs that both puzzle kinds share, so that each rule that keeps a
// user's files safe lives in one place, each in a file of its own:
// - collection_lock.h: runs on one collection take turns;
// - collection_reading.h: the one way a collection is opened for reading;
// - collection_upgrade.h: an upgrade builds the new file completely before it
//   replaces the old one;
// - text_append.h: a to-text run appends its whole block or nothing;
// - collection_install.h: a new collection is installed only when complete;
// - text_read_result.h, run_result.h: what a pass and a run report.
// Each run takes the description of its kind (kind_description.h) for what is
// the kind's own: its header and size, its old layout, how its records are
// copied, and the writer or reader of its text.

#include "collection/collection_install.h"
#include "collection/collection_lock.h"
#include "collection/collection_reading.h"
#include "collection/collection_upgrade.h"
#include "collection/run_result.h"
#include "collection/text_append.h"
#include "collection/text_read_result.h"
