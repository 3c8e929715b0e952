#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace gw
{
class Node;
struct BSMod;

// The endless wobble of a cell that can be bought, or of an item that a drop would affect.
class BSShakeUtility
{
public:
    // A node that shakes already goes on undisturbed.
    static void BeginShake(Node &node, const BSMod &mod);
    // Puts the node back as the shake found it.
    static void EndShake(Node &node);
    // The nodes that shake now, oldest shake first.
    static std::vector<Node *> ShakeTargets();
};
} // namespace gw
