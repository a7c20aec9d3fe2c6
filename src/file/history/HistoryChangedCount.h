#pragma once

// Sets `changed` of the entries the statement reaches: how many of an entry's programs
// differ from the previous entry that knew the same slot, whatever its source. Preset
// and program files number their programs apart from the synthesizer and libraries, so
// each is compared with its own kind. A slot no earlier entry knew counts as changed.
// One text for the schema step that fills the column and for each new entry.
#define HISTORY_SLOT_FAMILY(scopeColumn)                                                                     \
    "(CASE " scopeColumn " WHEN 'preset' THEN 1 WHEN 'program' THEN 2 ELSE 0 END)"
#define HISTORY_COUNT_CHANGED_SQL                                                                            \
    "UPDATE entries SET changed = (SELECT count(*) FROM entry_programs c WHERE c.entry = entries.id "        \
    "AND c.program IS NOT (SELECT o.program FROM entry_programs o JOIN entries b ON b.id = o.entry "         \
    "WHERE o.slot = c.slot AND o.entry < c.entry AND " HISTORY_SLOT_FAMILY(                                  \
        "b.scope") " = " HISTORY_SLOT_FAMILY("entries.scope") " ORDER BY o.entry DESC LIMIT 1))"
