#pragma once

#include "data/serialization/SerializedData.h"

namespace data
{

// A record that turns itself into one self-describing block of bytes and back.
class SerializableData
{
public:
    virtual ~SerializableData() = default;

    virtual SerializedData serialize() const = 0;
    // False when the block cannot be read or is of another kind.
    virtual bool deserialize(const SerializedData& block) = 0;

protected:
    SerializableData() = default;
    SerializableData(const SerializableData&) = default;
    SerializableData& operator=(const SerializableData&) = default;
};

} // namespace data
