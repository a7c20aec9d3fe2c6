#pragma once

#include "editing/LibraryEditAction.h"

namespace editing
{

// Puts a new value into one record of the library and the old one back on
// undo. Record assignment decides what travels: tunings carry their bytes only.
template <typename Record> class ReplaceRecordAction : public LibraryEditAction
{
public:
    explicit ReplaceRecordAction(const Record& newRecord) : newValue(newRecord) {}

protected:
    virtual Record& target() = 0;

    void apply() override
    {
        auto& record = target();
        oldValue = record;
        record = newValue;
    }

    void restore() override { target() = oldValue; }

private:
    Record newValue;
    Record oldValue;
};

} // namespace editing
