#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the card window asks of the postal-code dialog: a search by the code (index 0) or by a
// piece of the address (1); the answer comes back as the code and the address picked.
namespace socialbook {

class PostdictSearch
{
public:
    virtual ~PostdictSearch() = default;
    using Notify = std::function<void(const QString& zip, const QString& address)>;
    virtual void SubSearch(int16_t index, const QString& key, Notify notify) = 0;
};

}  // namespace socialbook
