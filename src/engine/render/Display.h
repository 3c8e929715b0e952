#pragma once

namespace gw
{

struct DrawList;

// Where finished frames go: a window, or a picture in memory.
class Display
{
public:
    virtual ~Display() = default;

    virtual void Show(const DrawList &frame) = 0;
};

} // namespace gw
