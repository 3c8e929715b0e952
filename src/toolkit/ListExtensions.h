#pragma once

#include "engine/core/Random.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

// Small operations on lists.
namespace gw::ListExtensions
{
// The generator that shuffles share, made on first use.
Generator &Rng();
// The first `count` indices of a list of `size` items, ordered by fresh random keys.
std::vector<std::size_t> DrawIndices(std::size_t size, int count);

// Some items of a list, drawn anew each time the sample is walked. The list must outlive it.
template <class T>
class RandomSample
{
public:
    struct Iterator
    {
        const std::vector<T> *list;
        std::vector<std::size_t> drawn;
        std::size_t next = 0;

        const T &operator*() const { return list->at(drawn[next]); }
        void operator++() { ++next; }
        bool operator==(std::default_sentinel_t) const { return next == drawn.size(); }
    };

    RandomSample(const std::vector<T> &list, int count) : _list(&list), _count(count) {}

    Iterator begin() const { return {_list, DrawIndices(_list->size(), _count)}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::vector<T> *_list;
    int _count;
};

template <class T>
void AddNTimes(std::vector<T> &myList, const std::type_identity_t<T> &newItem, int n)
{
    if (n > 0)
        myList.insert(myList.end(), static_cast<std::size_t>(n), newItem);
}

template <class T>
void RemoveLast(std::vector<T> &myList)
{
    if (!myList.empty())
        myList.pop_back();
}

// The last item, or the type's default for an empty list.
template <class T>
T Peek(const std::vector<T> &myList)
{
    return myList.empty() ? T{} : myList.back();
}

template <class T>
const T &GetRandom(const std::vector<T> &myList)
{
    if (myList.empty())
        throw std::out_of_range("there is no item to pick from an empty list");
    return myList[static_cast<std::size_t>(Random::Below(static_cast<int>(myList.size())))];
}

template <class T>
RandomSample<T> GetNRandomItems(const std::vector<T> &list, int count)
{
    if (std::cmp_greater(count, list.size()))
        throw std::invalid_argument("Count cannot be greater than the number of items in the list.");
    return {list, count};
}
template <class T>
void GetNRandomItems(std::vector<T> &&temporary, int count) = delete;

template <class T>
void Shuffle(std::vector<T> &list)
{
    for (int n = static_cast<int>(list.size()); n > 1; --n)
        std::iter_swap(list.begin() + Rng().Below(n), list.begin() + (n - 1));
}
} // namespace gw::ListExtensions
