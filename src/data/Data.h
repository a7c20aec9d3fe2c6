#pragma once

namespace data
{

// Root of every model object.
class Data
{
public:
    virtual ~Data() = default;

protected:
    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
};

} // namespace data
