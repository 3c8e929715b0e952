#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gw
{
// Named records of one kind, in the order of their data file. A record never moves, so others point at it.
template <class Record>
class Catalogue
{
public:
    Record &Add(std::string name)
    {
        return *_entries.emplace_back(std::move(name), std::make_unique<Record>()).second;
    }

    // Null when there is none.
    Record *Find(std::string_view name)
    {
        for (auto &[entryName, record] : _entries)
            if (entryName == name)
                return record.get();
        return nullptr;
    }

    Record &Get(std::string_view name)
    {
        if (Record *record = Find(name))
            return *record;
        throw std::out_of_range("the configuration has nothing named " + std::string(name));
    }

    Record &operator[](std::size_t index) { return *_entries.at(index).second; }
    std::size_t Count() const { return _entries.size(); }

    std::vector<const Record *> All() const
    {
        std::vector<const Record *> all;
        for (const auto &entry : _entries)
            all.push_back(entry.second.get());
        return all;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<Record>>> _entries;
};
} // namespace gw
