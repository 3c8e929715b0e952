#pragma once

#include <memory>

namespace gw
{
class IItemBehavior;
struct ItemConfig;
enum class ItemType;

// Makes an item's behaviour from its category. Whatever is neither support nor a weapon does nothing.
class ItemBehaviorFactory
{
public:
    static std::shared_ptr<IItemBehavior> Create(const ItemConfig &config);
};

// Makes a weapon's behaviour from its type.
class AttackBehaviorFactory
{
public:
    static std::shared_ptr<IItemBehavior> Create(ItemType type);
};
} // namespace gw
